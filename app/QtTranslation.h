#pragma once

#include <QTranslator>

#include "res/Resources.h"

// Qt's own dialogs (message boxes, file and print dialogs) in the interface language: Qt's
// Japanese translation is installed for the Japanese interface and removed for English.
namespace torvex {

class QtTranslation {
  public:
    void Use(res::Language language);

  private:
    QTranslator m_japanese;
    bool m_loaded = false;
    bool m_installed = false;
};

}  // namespace torvex
