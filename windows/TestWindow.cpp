// SPDX-License-Identifier: GPL-3.0-or-later
#include "windows/TestWindow.h"

#include "engine/EntryListModel.h"
#include "engine/GlobalRecord.h"
#include "placement/FontFit.h"
#include "placement/OnScreen.h"
#include "placement/TestWindowFrame.h"
#include "platform/Platform.h"
#include "widgets/Announcer.h"
#include "widgets/CommandButton.h"
#include "widgets/EntryList.h"
#include "widgets/EntryListAccessible.h"
#include "widgets/KeypadLineEdit.h"
#include "widgets/KeypadLineEditAccessible.h"
#include "widgets/LabelledField.h"
#include "windows/DesignFonts.h"

#include <QCloseEvent>
#include <QLabel>
#include <QPushButton>

namespace quorvane {
namespace {

constexpr int pollMilliseconds = 500;

EntryList* newEntryList(QWidget* parent, const QString& name, const EntryListModel& model) {
    auto* list = new EntryList(model, parent);
    list->setObjectName(name);
    return list;
}

} // namespace

TestWindow::TestWindow(const TestLists& lists)
    : QWidget(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint) {
    setObjectName(QStringLiteral("frmMain"));
    setWindowTitle(productName());
    setAttribute(Qt::WA_QuitOnClose, false);
    installEntryListAccessibility();
    installKeypadLineEditAccessibility();

    txtInput_ = new KeypadLineEdit(this);
    txtInput_->setObjectName(QStringLiteral("txtInput"));
    lstOutput_ = newEntryList(this, QStringLiteral("lstOutput"), lists.output);
    connect(lstOutput_, &EntryList::clicked, this, &TestWindow::outputListClicked);
    cmdExit_ = newCommandButton(this, QStringLiteral("cmdExit"), QStringLiteral("&Results"));
    lstSource_ = newEntryList(this, QStringLiteral("lstSource"), lists.source);
    useMsSansSerif(*lstSource_, msSansSerifDesignPoints);
    lblUser_ = new QLabel(QStringLiteral("User Input"), this);
    lblUser_->setObjectName(QStringLiteral("lblUser"));
    lblInput_ = new QLabel(QStringLiteral("Source List"), this);
    lblInput_->setObjectName(QStringLiteral("lblInput"));
    labelField(lblUser_, txtInput_);
    labelField(lblInput_, lstSource_);
    lstOutput_->setAccessibleName(QStringLiteral("Entered numbers"));
    nextNumberNotice_ = new Announcer(this);
    describeNextNumber();
    connect(&lists.source, &QAbstractItemModel::modelReset, this, [this] { describeNextNumber(); });
    connect(&lists.source, &QAbstractItemModel::rowsRemoved, this,
            [this] { describeNextNumber(); });
    setTabOrder(lstSource_, cmdExit_);
    setTabOrder(cmdExit_, lstOutput_);
    setTabOrder(lstOutput_, txtInput_);

    connect(cmdExit_, &QPushButton::clicked, this, &TestWindow::resultsRequested);
    tmrMain_.setObjectName(QStringLiteral("tmrMain"));
    tmrMain_.setParent(this);
    tmrMain_.setInterval(pollMilliseconds);
    connect(&tmrMain_, &QTimer::timeout, this, &TestWindow::pollDue);
    tmrMain_.start();

    // Laid out once at the design's scale to measure what the captions need, then for good.
    resize(frame_.scale().size(3792, 3996));
    applyResizeRule();
    frame_.setScale(TwipsScale(fontFitFactor(this)));
    const TwipsScale& scale = frame_.scale();
    resize(scale.size(3792, 3996));
    applyResizeRule();
    placeClientArea(this, {scale.toPixels(912), scale.toPixels(1416)});
    askForTitleOnlyDecorations(this, true);
}

void TestWindow::setKeyHandler(KeypadLineEdit::KeyHandler handler) {
    txtInput_->setKeyHandler(std::move(handler));
}

float TestWindow::left() const {
    return frame_.left();
}
float TestWindow::top() const {
    return frame_.top();
}
float TestWindow::width() const {
    return frame_.width();
}
float TestWindow::height() const {
    return frame_.height();
}

void TestWindow::setLeft(float twips) {
    frame_.setLeft(twips);
}
void TestWindow::setTop(float twips) {
    frame_.setTop(twips);
}
void TestWindow::setHeight(float twips) {
    if (frame_.setHeight(twips))
        applyResizeRule();
}
void TestWindow::setWidth(float twips) {
    if (frame_.setWidth(twips))
        applyResizeRule();
}

// Snaps a window below the minimum back to it, then lays the controls out for its size.
void TestWindow::applyResizeRule() {
    const TestWindowLayout layout = frame_.arrange();
    const auto place = [this](QWidget* control, QRect twipsRect) {
        control->setGeometry(frame_.scale().rect(twipsRect.x(), twipsRect.y(), twipsRect.width(),
                                                 twipsRect.height()));
    };
    place(lblInput_, {120, 120, 972, 252});
    place(lstSource_, layout.lstSource);
    place(lstOutput_, layout.lstOutput);
    place(cmdExit_, layout.cmdExit);
    place(txtInput_, layout.txtInput);
    place(lblUser_, layout.lblUser);
    // The caption's last pixel row, blank, lies on the input box's top edge: masked off, so the
    // caption is not repainted with the box at every key typed.
    lblUser_->setMask(QRegion(0, 0, lblUser_->width(), txtInput_->y() - lblUser_->y()));
}

void TestWindow::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    frame_.follow(event->spontaneous());
    applyResizeRule();
}

// The frame can become known at any of these, whichever the window manager sends last. A web
// page draws it as the show ends, after the Show event and with no event of its own: so the frame
// is looked at once more when the show is over.
bool TestWindow::event(QEvent* event) {
    const bool handled = QWidget::event(event);
    switch (event->type()) {
    case QEvent::Show:
        QMetaObject::invokeMethod(this, &TestWindow::followFrame, Qt::QueuedConnection);
        followFrame();
        break;
    case QEvent::Move:
    case QEvent::WindowActivate:
        followFrame();
        break;
    default:
        break;
    }
    return handled;
}

void TestWindow::followFrame() {
    if (frame_.follow(false))
        applyResizeRule();
}

// No control box: the window is left through Results or the deadline only, never closed with
// the test running and every window hidden.
void TestWindow::closeEvent(QCloseEvent* event) {
    event->ignore();
}

void TestWindow::setSourceFontSize(std::int16_t points) {
    useMsSansSerif(*lstSource_, points);
}

void TestWindow::setInputFontSize(std::int16_t points) {
    QFont font = txtInput_->font();
    font.setPointSize(points);
    txtInput_->setFont(font);
}

void TestWindow::focusInput() {
    activateWindow();
    txtInput_->setFocus(Qt::OtherFocusReason);
}

void TestWindow::setPollEnabled(bool enabled) {
    if (enabled)
        tmrMain_.start();
    else
        tmrMain_.stop();
}

void TestWindow::describeNextNumber() {
    const QString next = lstSource_->count() > 0 ? QStringLiteral("Next: %1").arg(lstSource_->at(0))
                                                 : QStringLiteral("No numbers left");
    txtInput_->setAccessibleDescription(next);
    nextNumberNotice_->announce(next);
}

QString TestWindow::inputText() const {
    return txtInput_->text();
}

void TestWindow::clearInput() {
    txtInput_->clear();
}

} // namespace quorvane
