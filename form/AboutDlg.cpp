/*
 * Builds the dialog from the given resources' template on construction, asking for a title bar and
 * close button only.
 */
#include "form/AboutDlg.h"

namespace torvex {

CAboutDlg::CAboutDlg(const res::ResourceSet& resources, QWidget* parent)
    : TemplateDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                                 Qt::WindowCloseButtonHint) {
    BuildFromTemplate(resources.aboutDialog, {}, DefaultButton::FromTemplate);
}

}  // namespace torvex
