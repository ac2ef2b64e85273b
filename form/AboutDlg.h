#pragma once

#include "dialog/TemplateDialog.h"
#include "res/Resources.h"

// The About box, dialog 100 of the current resources: the program icon, name and version, the
// copyright line and OK. It has no data or handlers of its own.
namespace torvex {

class CAboutDlg : public TemplateDialog {
    Q_OBJECT

  public:
    explicit CAboutDlg(const res::ResourceSet& resources, QWidget* parent = nullptr);
};

}  // namespace torvex
