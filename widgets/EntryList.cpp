// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/EntryList.h"

#include "engine/EntryListModel.h"

#include <QKeyEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionFocusRect>
#include <QTimerEvent>

#include <algorithm>
#include <optional>

namespace quorvane {
namespace {

constexpr int textMargin = 3;
constexpr int rowSpacing = 2;

// Where a browsing key takes the keyboard from entry `current`, before it is kept to the list;
// nothing for other keys.
std::optional<qsizetype> browsedTo(int key, qsizetype current, qsizetype page, qsizetype count) {
    switch (key) {
    case Qt::Key_Up:
        return current - 1;
    case Qt::Key_Down:
        return current + 1;
    case Qt::Key_PageUp:
        return current - page;
    case Qt::Key_PageDown:
        return current + page;
    case Qt::Key_Home:
        return 0;
    case Qt::Key_End:
        return count - 1;
    default:
        return std::nullopt;
    }
}

} // namespace

EntryList::EntryList(const EntryListModel& model, QWidget* parent)
    : QAbstractScrollArea(parent)
    , model_(model) {
    // Tab reaches the list for browsing; a click (which empties the output list) leaves the
    // focus where it was, so the next keypad key still goes to the input box.
    setFocusPolicy(Qt::TabFocus);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    viewport()->setBackgroundRole(QPalette::Base);
    followModel();
    updateScrollBar();
}

qsizetype EntryList::count() const {
    return model_.count();
}

const QString& EntryList::at(qsizetype index) const {
    return model_.at(index);
}

// The model only appends at the end, takes from the top and is refilled whole.
void EntryList::followModel() {
    connect(&model_, &QAbstractItemModel::rowsInserted, this,
            [this](const QModelIndex&, int first, int last) { showAppended(first, last); });
    connect(&model_, &QAbstractItemModel::rowsAboutToBeRemoved, this,
            [this](const QModelIndex&, int first, int last) {
                // One at a time: each entry told of moves the next one up to `first`.
                for (int told = first; told <= last; ++told)
                    emit entryAboutToBeRemoved(first);
            });
    connect(&model_, &QAbstractItemModel::rowsRemoved, this,
            [this](const QModelIndex&, int first, int last) { showRemoved(first, last); });
    connect(&model_, &QAbstractItemModel::modelAboutToBeReset, this,
            [this] { emit aboutToBeCleared(); });
    connect(&model_, &QAbstractItemModel::modelReset, this, [this] { showRefilled(); });
}

void EntryList::showAppended(qsizetype first, qsizetype last) {
    if (first == last) {
        if (first_ >= lastFirstVisible(count() - 1))
            scrollTo(lastFirstVisible());
        viewport()->update(rowRect(last));
    } else {
        viewport()->update();
    }
    scheduleScrollBarUpdate();
    emit entriesAppended(first, last);
}

// Removing from the front of the list moves no other entry. The entries in view stay in view
// when the ones removed were above them; when they were in view, the rows below them move up.
void EntryList::showRemoved(qsizetype first, qsizetype last) {
    const qsizetype removed = last - first + 1;
    const QRect removedRows = rowRect(first).united(rowRect(last));
    if (last < current_)
        current_ -= removed;
    else if (first <= current_)
        current_ = std::min(first, count() - 1);
    if (last < first_) {
        first_ -= removed;
    } else if (first < first_ || first_ > lastFirstVisible()) {
        first_ = std::min({first_, first, lastFirstVisible()});
        viewport()->update();
    } else if (removedRows.intersects(viewport()->rect())) {
        // The removed rows and everything below them move up; the rows scrolled out are dropped.
        const QRect fromRemoved(0, removedRows.top(), viewport()->width(),
                                viewport()->height() - removedRows.top());
        viewport()->scroll(0, -rowHeight() * static_cast<int>(removed), fromRemoved);
    }
    scheduleScrollBarUpdate();
}

void EntryList::showRefilled() {
    first_ = 0;
    current_ = -1;
    viewport()->update();
    scheduleScrollBarUpdate();
    if (count() > 0)
        emit entriesAppended(0, count() - 1);
}

QRect EntryList::visualRect(qsizetype index) const {
    return rowRect(index);
}

qsizetype EntryList::indexAt(QPoint point) const {
    if (!viewport()->rect().contains(point))
        return -1;
    const qsizetype index = first_ + point.y() / rowHeight();
    return index < count() ? index : -1;
}

int EntryList::rowHeight() const {
    return fontMetrics().height() + rowSpacing;
}

int EntryList::rowsInView() const {
    return std::max(1, viewport()->height() / rowHeight());
}

qsizetype EntryList::lastFirstVisible(qsizetype entries) const {
    return std::max<qsizetype>(0, entries - rowsInView());
}

QRect EntryList::rowRect(qsizetype index) const {
    const auto row = static_cast<int>(index - first_);
    return {0, row * rowHeight(), viewport()->width(), rowHeight()};
}

void EntryList::scrollTo(qsizetype first) {
    const auto rows = static_cast<int>(first_ - first);
    first_ = first;
    viewport()->scroll(0, rows * rowHeight());
}

void EntryList::scheduleScrollBarUpdate() {
    if (!scrollBarUpdate_.isActive())
        scrollBarUpdate_.start(0, this);
}

void EntryList::timerEvent(QTimerEvent* event) {
    if (event->timerId() != scrollBarUpdate_.timerId()) {
        QAbstractScrollArea::timerEvent(event);
        return;
    }
    updateScrollBar();
}

void EntryList::updateScrollBar() {
    scrollBarUpdate_.stop();
    updatingScrollBar_ = true;
    QScrollBar* scroll = verticalScrollBar();
    scroll->setRange(0, static_cast<int>(lastFirstVisible()));
    scroll->setPageStep(rowsInView());
    scroll->setValue(static_cast<int>(first_));
    updatingScrollBar_ = false;
}

// The user moved the scroll bar; the list's own changes have already moved the view.
void EntryList::scrollContentsBy(int dx, int dy) {
    Q_UNUSED(dx);
    Q_UNUSED(dy);
    if (!updatingScrollBar_)
        scrollTo(verticalScrollBar()->value());
}

// Paints the rows the exposed area touches, each on its baseline.
void EntryList::paintEvent(QPaintEvent* event) {
    QPainter painter(viewport());
    painter.setPen(palette().color(QPalette::Text));
    const int height = rowHeight();
    const int baseline = rowSpacing / 2 + fontMetrics().ascent();
    const QRect exposed = event->rect();
    const qsizetype firstRow = first_ + exposed.top() / height;
    const qsizetype lastRow = std::min(count() - 1, first_ + exposed.bottom() / height);
    for (qsizetype index = firstRow; index <= lastRow; ++index) {
        const int top = static_cast<int>(index - first_) * height;
        painter.drawText(QPoint(textMargin, top + baseline), model_.at(index));
    }
    if (hasFocus() && current_ >= firstRow && current_ <= lastRow) {
        QStyleOptionFocusRect focusRect;
        focusRect.initFrom(this);
        focusRect.rect = rowRect(current_);
        style()->drawPrimitive(QStyle::PE_FrameFocusRect, &focusRect, &painter, this);
    }
}

void EntryList::resizeEvent(QResizeEvent* event) {
    QAbstractScrollArea::resizeEvent(event);
    first_ = std::min(first_, lastFirstVisible());
    updateScrollBar();
}

void EntryList::changeEvent(QEvent* event) {
    QAbstractScrollArea::changeEvent(event);
    if (event->type() == QEvent::FontChange) {
        first_ = std::min(first_, lastFirstVisible());
        updateScrollBar();
        viewport()->update();
    }
}

// A click is the primary button's; the others do nothing here.
void EntryList::mouseReleaseEvent(QMouseEvent* event) {
    QAbstractScrollArea::mouseReleaseEvent(event);
    if (event->button() == Qt::LeftButton)
        emit clicked();
}

// Arrow, page, Home and End keys move the keyboard through the entries, and the view follows.
void EntryList::keyPressEvent(QKeyEvent* event) {
    const std::optional<qsizetype> target =
        browsedTo(event->key(), current_, rowsInView(), count());
    if (!target) {
        QAbstractScrollArea::keyPressEvent(event);
        return;
    }
    event->accept();
    if (count() > 0)
        setCurrent(std::clamp<qsizetype>(*target, 0, count() - 1));
}

// The keyboard comes back to the entry it left when that is still in view, else to the top one
// in view.
void EntryList::focusInEvent(QFocusEvent* event) {
    QAbstractScrollArea::focusInEvent(event);
    const bool currentInView = current_ >= first_ && current_ < first_ + rowsInView();
    if (count() > 0)
        setCurrent(currentInView ? current_ : first_);
}

void EntryList::focusOutEvent(QFocusEvent* event) {
    QAbstractScrollArea::focusOutEvent(event);
    viewport()->update(rowRect(current_));
}

void EntryList::setCurrent(qsizetype index) {
    viewport()->update(rowRect(current_));
    current_ = index;
    if (index < first_)
        scrollTo(index);
    else if (index >= first_ + rowsInView())
        scrollTo(index - rowsInView() + 1);
    viewport()->update(rowRect(current_));
    scheduleScrollBarUpdate();
    emit currentMoved(index);
}

} // namespace quorvane
