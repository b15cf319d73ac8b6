// SPDX-License-Identifier: GPL-3.0-or-later
#include "windows/TestWindow.h"

#include "engine/EntryListModel.h"
#include "engine/TestEngine.h"
#include "placement/FontFit.h"
#include "placement/OnScreen.h"
#include "placement/SavedCoordinate.h"
#include "placement/TestWindowLayout.h"
#include "placement/Twips.h"
#include "platform/Platform.h"
#include "widgets/Announcer.h"
#include "widgets/CommandButton.h"
#include "widgets/EntryList.h"
#include "widgets/KeypadLineEdit.h"
#include "widgets/LabelledField.h"
#include "windows/DesignFonts.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>

namespace quorvane {
namespace {

constexpr int pollMilliseconds = 500;

QRect availableDesktop() {
    return QGuiApplication::primaryScreen()->availableVirtualGeometry();
}

EntryList* newEntryList(QWidget* parent, const QString& name, const EntryListModel& model) {
    auto* list = new EntryList(model, parent);
    list->setObjectName(name);
    return list;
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
    TestLists& lists = engine.lists();
    lstOutput_ = newEntryList(this, QStringLiteral("lstOutput"), lists.output);
    connect(lstOutput_, &EntryList::clicked, this, [&lists] { lists.output.clear(); });
    cmdExit_ = newCommandButton(this, QStringLiteral("cmdExit"), QStringLiteral("&Results"));
    lstSource_ = newEntryList(this, QStringLiteral("lstSource"), lists.source);
    lstSource_->setFont(msSansSerifDesignFont());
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

    connect(cmdExit_, &QPushButton::clicked, this, [&engine] { engine.endByResultsButton(); });
    tmrMain_.setObjectName(QStringLiteral("tmrMain"));
    tmrMain_.setParent(this);
    tmrMain_.setInterval(pollMilliseconds);
    connect(&tmrMain_, &QTimer::timeout, this, [&engine] { engine.pollTick(); });
    tmrMain_.start();

    // Laid out once at the design's scale to measure what the captions need, then for good.
    resize(scale_.size(3792, 3996));
    applyResizeRule();
    scale_ = TwipsScale(fontFitFactor(this));
    resize(scale_.size(3792, 3996));
    applyResizeRule();
    placeClientArea(this, {scale_.toPixels(912), scale_.toPixels(1416)});
    askForTitleOnlyDecorations(this, true);
}

QSize TestWindow::frameExtra() const {
    return frameGeometry().size() - size();
}

QSize TestWindow::outerTwips() const {
    const QSize outer = frameGeometry().size();
    return {qRound(scale_.fromPixels(outer.width())), qRound(scale_.fromPixels(outer.height()))};
}

// Before the window manager has drawn the frame, and wherever the platform cannot say where the
// window is (Wayland), the frame is where it was asked to be, or around the client area by the
// frame's estimate: a position saved is never one the platform made up.
QPoint TestWindow::frameTopLeft() const {
    if (platformPlacesWindows() && frameGeometry() != geometry())
        return frameGeometry().topLeft();
    const QMargins margins = frameMargins(this);
    return {requestedFrameLeft_.value_or(geometry().x() - margins.left()),
            requestedFrameTop_.value_or(geometry().y() - margins.top())};
}

float TestWindow::left() const {
    return scale_.fromPixels(frameTopLeft().x());
}
float TestWindow::top() const {
    return scale_.fromPixels(frameTopLeft().y());
}
float TestWindow::width() const {
    return scale_.fromPixels(frameGeometry().width());
}
float TestWindow::height() const {
    return scale_.fromPixels(frameGeometry().height());
}

// A saved position that is not a number, or that would put any of the title bar off the
// available screens (a monitor since unplugged, a session that placed windows itself), is not
// applied: the window stays where it is.
void TestWindow::setLeft(float twipsLeft) {
    const std::optional<int> x = twips::reasonablePixels(twipsLeft, scale_);
    if (x && titleBarReachableAt({*x, frameTopLeft().y()})) {
        requestedFrameLeft_ = *x;
        placeFrameAsRequested();
    }
}

void TestWindow::setTop(float twipsTop) {
    const std::optional<int> y = twips::reasonablePixels(twipsTop, scale_);
    if (y && titleBarReachableAt({frameTopLeft().x(), *y})) {
        requestedFrameTop_ = *y;
        placeFrameAsRequested();
    }
}

bool TestWindow::titleBarReachableAt(QPoint frameTopLeft) const {
    return titleBarOnAScreen(
        QRect(frameTopLeft, geometry().marginsAdded(frameMargins(this)).size()),
        titleBarHeight(this));
}

// The client area is placed, so a coordinate not asked for stays exactly where it is; the frame
// lands where asked once the window manager's frame is known, and again whenever it changes.
void TestWindow::placeFrameAsRequested() {
    const QMargins margins = frameMargins(this);
    placeClientArea(this,
                    {requestedFrameLeft_ ? *requestedFrameLeft_ + margins.left() : geometry().x(),
                     requestedFrameTop_ ? *requestedFrameTop_ + margins.top() : geometry().y()});
}

void TestWindow::setHeight(float twipsHeight) {
    const std::optional<int> pixels = twips::reasonablePixels(twipsHeight, scale_);
    if (pixels && *pixels <= availableDesktop().height())
        resizeOuter({outerTwips().width(), qRound(scale_.fromPixels(*pixels))});
}

void TestWindow::setWidth(float twipsWidth) {
    const std::optional<int> pixels = twips::reasonablePixels(twipsWidth, scale_);
    if (pixels && *pixels <= availableDesktop().width())
        resizeOuter({qRound(scale_.fromPixels(*pixels)), outerTwips().height()});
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
    if (frameChanged && (requestedFrameLeft_ || requestedFrameTop_))
        placeFrameAsRequested();
    if (frameChanged)
        applyResizeRule();
}

void TestWindow::resizeClientFor(QSize outer) {
    resize(scale_.size(outer.width(), outer.height()) - frameExtra());
}

// Snaps a window below the minimum back to it, then lays the controls out for its size.
// The minimum is an outer size; the toolkit holds the client to it while the user drags.
void TestWindow::updateMinimumSize() {
    setMinimumSize(scale_.size(minimumTestWindow.width(), minimumTestWindow.height()) -
                   frameExtra());
}

void TestWindow::applyResizeRule() {
    updateMinimumSize();
    const TestWindowLayout layout = arrangeTestWindow(outerTwips());
    if (layout.outer != outerTwips())
        resizeClientFor(layout.outer);
    const auto place = [this](QWidget* control, QRect twipsRect) {
        control->setGeometry(
            scale_.rect(twipsRect.x(), twipsRect.y(), twipsRect.width(), twipsRect.height()));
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
