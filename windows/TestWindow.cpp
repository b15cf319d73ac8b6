// SPDX-License-Identifier: GPL-3.0-or-later
#include "TestWindow.h"

#include "CommandButton.h"
#include "EntryList.h"
#include "KeypadLineEdit.h"
#include "LabelledField.h"
#include "RuntimeError.h"
#include "SavedCoordinate.h"
#include "TestEngine.h"
#include "TestWindowLayout.h"
#include "Twips.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>

namespace quorvane {
namespace {

constexpr int pollMilliseconds = 500;

QRect availableDesktop() {
    QRect desktop;
    for (const QScreen* screen : QGuiApplication::screens())
        desktop |= screen->availableGeometry();
    return desktop;
}

EntryList* newEntryList(QWidget* parent, const QString& name) {
    auto* list = new EntryList(parent);
    list->setObjectName(name);
    return list;
}

void checkIndex(qsizetype index, const EntryList* list) {
    if (index < 0 || index >= list->count())
        raise(ErrorNumber::ListOperationFailed);
}

} // namespace

TestWindow::TestWindow(TestEngine& engine)
    : QWidget(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint) {
    setObjectName(QStringLiteral("frmMain"));
    setWindowTitle(productName());
    setAttribute(Qt::WA_QuitOnClose, false);

    txtInput_ = new KeypadLineEdit(this);
    txtInput_->setObjectName(QStringLiteral("txtInput"));
    txtInput_->setKeyHandler([&engine](std::int16_t code) {
        engine.keyPress(code);
        return code;
    });
    lstOutput_ = newEntryList(this, QStringLiteral("lstOutput"));
    connect(lstOutput_, &EntryList::clicked, lstOutput_, &EntryList::clear);
    cmdExit_ = newCommandButton(this, QStringLiteral("cmdExit"), QStringLiteral("&Results"));
    lstSource_ = newEntryList(this, QStringLiteral("lstSource"));
    QFont sourceFont(QStringLiteral("MS Sans Serif"));
    sourceFont.setPointSizeF(9.6);
    lstSource_->setFont(sourceFont);
    lblUser_ = new QLabel(QStringLiteral("User Input"), this);
    lblUser_->setObjectName(QStringLiteral("lblUser"));
    lblInput_ = new QLabel(QStringLiteral("Source List"), this);
    lblInput_->setObjectName(QStringLiteral("lblInput"));
    lblInput_->setGeometry(twips::rect(120, 120, 972, 252));
    labelField(lblUser_, txtInput_);
    labelField(lblInput_, lstSource_);
    lstOutput_->setAccessibleName(QStringLiteral("Entered numbers"));
    setTabOrder(lstSource_, cmdExit_);
    setTabOrder(cmdExit_, lstOutput_);
    setTabOrder(lstOutput_, txtInput_);

    connect(cmdExit_, &QPushButton::clicked, this, [&engine] { engine.endByResultsButton(); });
    tmrMain_.setObjectName(QStringLiteral("tmrMain"));
    tmrMain_.setParent(this);
    tmrMain_.setInterval(pollMilliseconds);
    connect(&tmrMain_, &QTimer::timeout, this, [&engine] { engine.pollTick(); });
    tmrMain_.start();

    // Positions are of the outer frame throughout, as the settings store keeps them.
    resize(twips::size(3792, 3996));
    move(twips::toPixels(912), twips::toPixels(1416));
    applyResizeRule();
}

QSize TestWindow::frameExtra() const {
    return frameGeometry().size() - size();
}

QSize TestWindow::outerTwips() const {
    const QSize outer = frameGeometry().size();
    return {outer.width() * twips::perPixel, outer.height() * twips::perPixel};
}

float TestWindow::left() const {
    return twips::fromPixels(frameGeometry().x());
}
float TestWindow::top() const {
    return twips::fromPixels(frameGeometry().y());
}
float TestWindow::width() const {
    return twips::fromPixels(frameGeometry().width());
}
float TestWindow::height() const {
    return twips::fromPixels(frameGeometry().height());
}

// A saved position that is not a number, or that would put the window on no available screen (a
// monitor since unplugged), is not applied: the window stays where it is.
void TestWindow::setLeft(float twipsLeft) {
    const std::optional<int> x = twips::reasonablePixels(twipsLeft);
    if (x && isOnAScreen({*x, frameGeometry().y()}))
        move(*x, frameGeometry().y());
}

void TestWindow::setTop(float twipsTop) {
    const std::optional<int> y = twips::reasonablePixels(twipsTop);
    if (y && isOnAScreen({frameGeometry().x(), *y}))
        move(frameGeometry().x(), *y);
}

void TestWindow::setHeight(float twipsHeight) {
    const std::optional<int> pixels = twips::reasonablePixels(twipsHeight);
    if (pixels && *pixels <= availableDesktop().height())
        resizeOuter({outerTwips().width(), *pixels * twips::perPixel});
}

void TestWindow::setWidth(float twipsWidth) {
    const std::optional<int> pixels = twips::reasonablePixels(twipsWidth);
    if (pixels && *pixels <= availableDesktop().width())
        resizeOuter({*pixels * twips::perPixel, outerTwips().height()});
}

bool TestWindow::isOnAScreen(QPoint topLeft) const {
    const QRect frame(topLeft, frameGeometry().size());
    for (const QScreen* screen : QGuiApplication::screens()) {
        if (screen->availableGeometry().intersects(frame))
            return true;
    }
    return false;
}

void TestWindow::resizeOuter(QSize outer) {
    requestedOuter_ = arrangeTestWindow(outer).outer;
    frameExtraSeen_ = frameExtra();
    resizeClientFor(*requestedOuter_);
    applyResizeRule();
}

// The frame is known only once the window is shown (with some window managers, a moment
// later). When it changes, a size the program set is set again for the new frame, so a restored
// window measures what was saved instead of growing by its frame at every test, and the controls
// are laid out again for the new outer size. A user's resize ends the program's request.
void TestWindow::followFrame(bool resizedByUser) {
    const bool frameChanged = frameExtra() != frameExtraSeen_;
    frameExtraSeen_ = frameExtra();
    if (frameChanged)
        updateMinimumSize();
    if (requestedOuter_ && frameChanged)
        resizeClientFor(*requestedOuter_);
    else if (requestedOuter_ && resizedByUser && outerTwips() != *requestedOuter_)
        requestedOuter_.reset();
    if (frameChanged)
        applyResizeRule();
}

void TestWindow::resizeClientFor(QSize outer) {
    resize(twips::size(outer.width(), outer.height()) - frameExtra());
}

// Snaps a window below the minimum back to it, then lays the controls out for its size.
// The minimum is an outer size; the toolkit holds the client to it while the user drags.
void TestWindow::updateMinimumSize() {
    setMinimumSize(twips::size(minimumTestWindow.width(), minimumTestWindow.height()) -
                   frameExtra());
}

void TestWindow::applyResizeRule() {
    updateMinimumSize();
    const TestWindowLayout layout = arrangeTestWindow(outerTwips());
    if (layout.outer != outerTwips())
        resizeClientFor(layout.outer);
    const auto place = [](QWidget* control, QRect twipsRect) {
        control->setGeometry(
            twips::rect(twipsRect.x(), twipsRect.y(), twipsRect.width(), twipsRect.height()));
    };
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
    followFrame(event->spontaneous());
    applyResizeRule();
}

// The frame can become known at any of these, whichever the window manager sends last.
bool TestWindow::event(QEvent* event) {
    const bool handled = QWidget::event(event);
    switch (event->type()) {
    case QEvent::Show:
    case QEvent::Move:
    case QEvent::WindowActivate:
        followFrame(false);
        break;
    default:
        break;
    }
    return handled;
}

// No control box: the window is left through Results or the deadline only, never closed with
// the test running and every window hidden.
void TestWindow::closeEvent(QCloseEvent* event) {
    event->ignore();
}

void TestWindow::setSourceFontSize(std::int16_t points) {
    QFont font = lstSource_->font();
    font.setPointSize(points);
    lstSource_->setFont(font);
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

void TestWindow::appendSources(const QStringList& entries) {
    lstSource_->appendEntries(entries);
}

qsizetype TestWindow::sourceCount() const {
    return lstSource_->count();
}

QString TestWindow::sourceAt(qsizetype index) const {
    checkIndex(index, lstSource_);
    return lstSource_->at(index);
}

void TestWindow::removeSource(qsizetype index) {
    checkIndex(index, lstSource_);
    lstSource_->removeAt(index);
}

void TestWindow::appendOutput(const QString& entry) {
    lstOutput_->append(entry);
}

qsizetype TestWindow::outputCount() const {
    return lstOutput_->count();
}

QString TestWindow::inputText() const {
    return txtInput_->text();
}

void TestWindow::clearInput() {
    txtInput_->clear();
}

} // namespace quorvane
