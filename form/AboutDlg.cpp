#include "form/AboutDlg.h"

#include <QLabel>
#include <QPushButton>
#include <QString>

#include "form/DialogUnits.h"
#include "form/FormPictures.h"
#include "res/ControlIds.h"
#include "res/ResourceIds.h"

namespace torvex {

namespace {

QString FromUtf8(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

QWidget* CreateAboutControl(const res::ControlTemplate& row, QDialog& dialog) {
    const QRect rect = DialogRect(row.x, row.y, row.w, row.h);
    switch (row.kind) {
        case res::ControlKind::Picture: {
            auto* picture = new QLabel(&dialog);
            const QPixmap image = row.picture == res::IDR_MAINFRAME
                                      ? LoadWindowIcon()
                                      : LoadPicture(row.picture, rect.size());
            if (!image.isNull())
                picture->setPixmap(
                    image.scaled(rect.size(), Qt::KeepAspectRatio, Qt::SmoothTransformation));
            picture->setGeometry(rect);
            return picture;
        }
        case res::ControlKind::PushButton:
        case res::ControlKind::DefaultPushButton: {
            auto* button = new QPushButton(FromUtf8(row.text), &dialog);
            button->setDefault(row.kind == res::ControlKind::DefaultPushButton);
            if (row.id == res::IDOK)
                QObject::connect(button, &QPushButton::clicked, &dialog, &QDialog::accept);
            if (row.id == res::IDCANCEL)
                QObject::connect(button, &QPushButton::clicked, &dialog, &QDialog::reject);
            button->setGeometry(rect);
            return button;
        }
        default: {
            auto* label = new QLabel(FromUtf8(row.text), &dialog);
            label->setTextFormat(Qt::PlainText);
            label->setGeometry(PlacedRect(row.kind, rect));
            return label;
        }
    }
}

}  // namespace

CAboutDlg::CAboutDlg(const res::ResourceSet& resources, QWidget* parent) : QDialog(parent) {
    const res::DialogTemplate& dialog = *resources.aboutDialog;
    setWindowTitle(FromUtf8(dialog.caption));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);
    QFont font(FromUtf8(dialog.fontFace));
    font.setPixelSize(FontPixels(dialog.fontPoints));
    setFont(font);
    setFixedSize(DialogUnitsToPixels(dialog.width, dialog.height));
    for (const res::ControlTemplate& row : dialog.controls) {
        QWidget* widget = CreateAboutControl(row, *this);
        if (!row.name.empty())
            widget->setObjectName(FromUtf8(row.name));
        widget->setVisible(!row.hidden);
        widget->setEnabled(!row.disabled);
    }
}

}  // namespace torvex
