// SPDX-License-Identifier: GPL-3.0-or-later
#include "windows/AboutBox.h"

#include "engine/GlobalRecord.h"
#include "placement/FontFit.h"
#include "placement/OnScreen.h"
#include "placement/Twips.h"
#include "widgets/CommandButton.h"
#include "widgets/DialogBorder.h"
#include "windows/DesignFonts.h"

#include <QCloseEvent>
#include <QIcon>
#include <QLabel>
#include <QPushButton>

namespace quorvane {
namespace {

// Builds a frameless dialog of fixed size from labels and one button laid out in twips, then
// scales, borders and centres it. A click on OK only emits okClicked; the dialog does not hide
// itself, so whoever receives the signal must take it off the screen.
QLabel* newCentredLabel(QWidget* parent, const QString& name, const QString& text, QRect place) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(name);
    label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    label->setGeometry(place);
    return label;
}

QFont verdana(double points) {
    return designFont(QStringLiteral("Verdana"), points);
}

} // namespace

AboutBox::AboutBox(const QString& version)
    : QDialog(nullptr, Qt::Tool | Qt::FramelessWindowHint) {
    setObjectName(QStringLiteral("frmAbout"));
    setAttribute(Qt::WA_QuitOnClose, false);
    setFixedSize(twips::size(5304, 2868));

    newCentredLabel(this, QStringLiteral("lblTitle"), productName(),
                    twips::rect(1440, 120, 2532, 732))
        ->setFont(verdana(24));
    auto* imgIcon = new QLabel(this);
    imgIcon->setObjectName(QStringLiteral("imgIcon"));
    imgIcon->setGeometry(twips::rect(600, 360, 384, 384));
    imgIcon->setPixmap(QIcon(QStringLiteral(":/assets/quorvane-32.png")).pixmap(imgIcon->size()));
    newCentredLabel(this, QStringLiteral("lblVersion"), QStringLiteral("Version ") + version,
                    twips::rect(1920, 840, 1572, 252))
        ->setFont(verdana(10.2));
    newCentredLabel(this, QStringLiteral("lblAuthor"),
                    QStringLiteral("Quorvane Labs, for ten-key training"),
                    twips::rect(1200, 1920, 2772, 252));

    auto* cmdOK = new CommandButton(QStringLiteral("&OK"), this);
    cmdOK->setObjectName(QStringLiteral("cmdOK"));
    cmdOK->setGeometry(twips::rect(2040, 2280, 1212, 372));
    cmdOK->setFocus(Qt::OtherFocusReason);
    connect(cmdOK, &QPushButton::clicked, this, &AboutBox::okClicked);

    scaleDesign(this, fontFitFactor(this));
    drawDialogBorder(this);
    centreOnScreen(this);
}

// An ignored close event leaves the window open when the desktop asks it to close, as with Alt+F4.
// Escape does not come this way: QDialog sends it to reject, which is empty here.
void AboutBox::closeEvent(QCloseEvent* event) {
    event->ignore();
}

} // namespace quorvane
