// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QAbstractScrollArea>
#include <QBasicTimer>

namespace quorvane {

class EntryListModel;

// A list box showing a model's text entries, one uniform row each, for the test window's two
// lists. Taking the top entry, appending one and filling the whole list cost the same at 100
// entries as at 32,767:
// the list keeps no per-row layout, moves rows as pixels and paints only rows that come into
// view. Like Qt's own item views, it brings its scroll bar up to date just after the change is
// on screen, so a keystroke never waits for the scroll bar to repaint.
class EntryList : public QAbstractScrollArea {
    Q_OBJECT

public:
    explicit EntryList(const EntryListModel& model, QWidget* parent = nullptr);

    qsizetype count() const;
    const QString& at(qsizetype index) const;
    // The index of the entry in the top row of the view.
    qsizetype firstVisible() const { return first_; }
    // The entry the keyboard is on while the list has the focus, for browsing it; -1 for none.
    qsizetype current() const { return current_; }
    // Where entry `index` is, or would be, drawn, in viewport coordinates.
    QRect visualRect(qsizetype index) const;
    // The entry drawn at `point` of the viewport, or -1.
    qsizetype indexAt(QPoint point) const;

signals:
    void clicked();
    // For the list's accessible interface, which tells assistive tools of each change.
    void entriesAppended(qsizetype first, qsizetype last);
    void entryAboutToBeRemoved(qsizetype index);
    void aboutToBeCleared();
    void currentMoved(qsizetype index);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;
    void timerEvent(QTimerEvent* event) override;

private:
    void followModel();
    // A single entry appended stays in view when the view was showing the end.
    void showAppended(qsizetype first, qsizetype last);
    void showRemoved(qsizetype first, qsizetype last);
    void showRefilled();
    int rowHeight() const;
    int rowsInView() const;
    qsizetype lastFirstVisible(qsizetype entries) const;
    qsizetype lastFirstVisible() const { return lastFirstVisible(count()); }
    QRect rowRect(qsizetype index) const;
    // Moves the view so `first` is its top row, scrolling the pixels already shown.
    void scrollTo(qsizetype first);
    // Puts the keyboard on entry `index`, brought into view.
    void setCurrent(qsizetype index);
    void scheduleScrollBarUpdate();
    void updateScrollBar();

    const EntryListModel& model_;
    qsizetype first_ = 0;
    qsizetype current_ = -1;
    // A zero timer fires once the pending repaint is done, as Qt's item views time their layout.
    QBasicTimer scrollBarUpdate_;
    bool updatingScrollBar_ = false;
};

} // namespace quorvane
