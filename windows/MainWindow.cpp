// SPDX-License-Identifier: GPL-3.0-or-later
#include "windows/MainWindow.h"

#include "engine/GlobalRecord.h"
#include "engine/NumberText.h"
#include "placement/FontFit.h"
#include "placement/OnScreen.h"
#include "placement/Twips.h"
#include "widgets/CommandButton.h"
#include "widgets/LabelledField.h"

#include <QActionGroup>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>

namespace quorvane {
namespace {

// Builds the set-up window from measurements in twips and reports its buttons and its font and
// decimals choices as signals. The constructor makes the client area, then the menus, then
// measures how far the design must be scaled, and only then fixes the window's size and places it.
// The text boxes are not validated here: the getters return whatever is typed at the time of the
// call. The Exit button, the Exit menu item and the close button all end in the same signal.
QPushButton* newButton(QWidget* parent, const QString& name, const QString& caption, int top) {
    auto* button = newCommandButton(parent, name, caption);
    button->setGeometry(twips::rect(240, top, 1692, 492));
    return button;
}

// A label and its text box on one row of the Number Range frame.
QLineEdit* newField(QWidget* frame, const QString& labelName, const QString& caption,
                    int labelWidth, const QString& fieldName, const QString& text, int top) {
    auto* label = new QLabel(caption, frame);
    label->setObjectName(labelName);
    label->setGeometry(twips::rect(240, top, labelWidth, 252));
    auto* field = new QLineEdit(text, frame);
    field->setObjectName(fieldName);
    // The field starts clear of the widest label: 240 + 852 = 1092, against 1200. It ends at 2052,
    // leaving 240 inside the frame's 2292.
    field->setGeometry(twips::rect(1200, top, 852, 288));
    labelField(label, field);
    return field;
}

} // namespace

MainWindow::MainWindow() {
    setObjectName(QStringLiteral("frmTovrin"));
    setWindowTitle(productName());
    // CustomizeWindowHint drops the default title bar hints, so only those listed are asked for:
    // there is no minimise or maximise button.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    // Keeps Qt from ending the program because this window was the last one visible and closed;
    // the end is asked for through exitRequested.
    setAttribute(Qt::WA_QuitOnClose, false);
    setCentralWidget(buildClientArea());
    buildMenus();
    const TwipsScale scale(fontFitFactor(centralWidget()));
    scaleDesign(centralWidget(), scale.factor());
    // Ties the window to its layout's size hint, so it wraps the scaled client area plus the menu
    // bar and the user cannot resize it.
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    adjustSize();
    placeClientArea(this, {scale.toPixels(1872), scale.toPixels(2316)});
}

// A web page activates the window while its controls are still hidden, and the focus would move
// on from the control that had it.
void MainWindow::show() {
    // Read before showing, because afterwards the focus may already be elsewhere.
    QWidget* const focus = focusWidget();
    QMainWindow::showNormal();
    if (focus != nullptr)
        focus->setFocus(Qt::ActiveWindowFocusReason);
}

QWidget* MainWindow::buildClientArea() {
    auto* client = new QWidget(this);
    client->setFixedSize(twips::size(4812, 2724));

    auto* cmdOne =
        newButton(client, QStringLiteral("cmdOne"), QStringLiteral("&One Minute Test"), 240);
    auto* cmdThree =
        newButton(client, QStringLiteral("cmdThree"), QStringLiteral("&Three Minute Test"), 840);
    auto* cmdPractice =
        newButton(client, QStringLiteral("cmdPractice"), QStringLiteral("&Untimed Practice"), 1440);
    auto* cmdExit = newButton(client, QStringLiteral("cmdExit"), QStringLiteral("E&xit"), 2040);

    auto* fraRange = new QGroupBox(QStringLiteral("Number Range"), client);
    fraRange->setObjectName(QStringLiteral("fraRange"));
    fraRange->setGeometry(twips::rect(2280, 240, 2292, 2292));
    txtMin_ = newField(fraRange, QStringLiteral("lblMin"), QStringLiteral("Minimum:"), 732,
                       QStringLiteral("txtMin"), QStringLiteral("0"), 480);
    txtMax_ = newField(fraRange, QStringLiteral("lblMax"), QStringLiteral("Maximum:"), 852,
                       QStringLiteral("txtMax"), QStringLiteral("10000"), 1080);
    txtSourceNum_ = newField(fraRange, QStringLiteral("lblSourceNum"), QStringLiteral("Numbers:"),
                             852, QStringLiteral("txtSourceNum"), QStringLiteral("100"), 1680);
    // Four characters hold a whole number up to 9999; the other two boxes keep Qt's default
    // length.
    txtSourceNum_->setMaxLength(4);

    // The count box comes after Exit, as it always has.
    setTabOrder(cmdOne, cmdThree);
    setTabOrder(cmdThree, cmdPractice);
    setTabOrder(cmdPractice, txtMin_);
    setTabOrder(txtMin_, txtMax_);
    setTabOrder(txtMax_, cmdExit);
    setTabOrder(cmdExit, txtSourceNum_);
    // Works while the window is still hidden: Qt remembers the choice, and show() picks it up
    // through focusWidget().
    cmdOne->setFocus(Qt::OtherFocusReason);

    connect(cmdOne, &QPushButton::clicked, this, &MainWindow::oneMinuteTestRequested);
    connect(cmdThree, &QPushButton::clicked, this, &MainWindow::threeMinuteTestRequested);
    connect(cmdPractice, &QPushButton::clicked, this, &MainWindow::practiceRequested);
    connect(cmdExit, &QPushButton::clicked, this, &MainWindow::exitRequested);
    return client;
}

void MainWindow::buildMenus() {
    QMenu* mnuFile = menuBar()->addMenu(QStringLiteral("&File"));
    mnuFile->setObjectName(QStringLiteral("mnuFile"));
    QAction* mnuExit = mnuFile->addAction(QStringLiteral("E&xit"));
    mnuExit->setObjectName(QStringLiteral("mnuExit"));
    connect(mnuExit, &QAction::triggered, this, &MainWindow::exitRequested);

    QMenu* mnuOptions = menuBar()->addMenu(QStringLiteral("&Options"));
    mnuOptions->setObjectName(QStringLiteral("mnuOptions"));
    mnuOptions->addMenu(buildChoiceMenu(QStringLiteral("&Font"), QStringLiteral("mnuFont"),
                                        {8, 10, 12, 14}, 10, &MainWindow::fontSizeChosen));
    mnuOptions->addMenu(buildChoiceMenu(QStringLiteral("&Decimals"), QStringLiteral("mnuDecimal"),
                                        {0, 1, 2, 3, 4}, 0, &MainWindow::decimalsChosen));

    QMenu* mnuHelp = menuBar()->addMenu(QStringLiteral("&Help"));
    mnuHelp->setObjectName(QStringLiteral("mnuHelp"));
    QAction* mnuHelpFile = mnuHelp->addAction(QStringLiteral("&Online Help"));
    mnuHelpFile->setObjectName(QStringLiteral("mnuHelpFile"));
    // Online Help presses F1 for the user: F1 opens the help from any window.
    connect(mnuHelpFile, &QAction::triggered, this, [this] {
        // Posted rather than sent, so the key is handled once control is back in the event loop.
        // The event queue takes ownership and deletes the event, hence new.
        QCoreApplication::postEvent(this,
                                    new QKeyEvent(QEvent::KeyPress, Qt::Key_F1, Qt::NoModifier));
    });
    QAction* mnuAbout = mnuHelp->addAction(QStringLiteral("&About"));
    mnuAbout->setObjectName(QStringLiteral("mnuAbout"));
    connect(mnuAbout, &QAction::triggered, this, &MainWindow::aboutRequested);
}

QMenu* MainWindow::buildChoiceMenu(const QString& title, const QString& name,
                                   const QList<std::int16_t>& values, std::int16_t initial,
                                   void (MainWindow::*chosen)(std::int16_t)) {
    auto* menu = new QMenu(title, this);
    menu->setObjectName(name);
    // A QActionGroup is exclusive by default, so ticking one item clears the one before. Its
    // parent is the menu, which deletes it.
    auto* group = new QActionGroup(menu);
    for (const std::int16_t value : values) {
        QAction* item = menu->addAction(numbers::plainText(value));
        item->setObjectName(name + numbers::plainText(value));
        item->setCheckable(true);
        // setChecked does not raise triggered, so the initial value is ticked without a signal; a
        // receiver has to start from the same value by itself. An initial value missing from the
        // list leaves no item ticked.
        item->setChecked(value == initial);
        group->addAction(item);
        // Choosing the item already ticked raises triggered as well, so the same value can be
        // reported twice in a row. The captures are copies because the lambda outlives this call.
        connect(item, &QAction::triggered, this,
                [this, chosen, value] { emit(this->*chosen)(value); });
    }
    return menu;
}

QString MainWindow::txtMin() const {
    return txtMin_->text();
}
QString MainWindow::txtMax() const {
    return txtMax_->text();
}
QString MainWindow::txtSourceNum() const {
    return txtSourceNum_->text();
}

// Closing the main window through its control box ends the program; the window itself stays
// until the program ends, so a close that cannot be carried out yet leaves it in place.
void MainWindow::closeEvent(QCloseEvent* event) {
    // A close() from code is refused as well and emits exitRequested; hide() is what takes the
    // window off the screen.
    event->ignore();
    emit exitRequested();
}

} // namespace quorvane
