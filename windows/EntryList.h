// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QAbstractScrollArea>
#include <QBasicTimer>
#include <QStringList>

namespace quorvane {

// A list box of text entries, one uniform row each, for the test window's two lists. Taking the
// top entry, appending one and filling the whole list cost the same at 100 entries as at 32,767:
// the list keeps no per-row layout, moves rows as pixels and paints only rows that come into
// view. Like Qt's own item views, it brings its scroll bar up to date just after the change is
// on screen, so a keystroke never waits for the scroll bar to repaint.
class EntryList : public QAbstractScrollArea {
    Q_OBJECT

public:
    explicit EntryList(QWidget* parent = nullptr);

    void appendEntries(const QStringList& entries);
    // Appends, and keeps the newest entry in view when the view was showing the end.
    void append(const QString& entry);
    void removeAt(qsizetype index);
    void clear();
    qsizetype count() const { return entries_.size(); }
    QString at(qsizetype index) const { return entries_.at(index); }
    // The index of the entry in the top row of the view.
    qsizetype firstVisible() const { return first_; }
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

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;
    void timerEvent(QTimerEvent* event) override;

private:
    int rowHeight() const;
    int rowsInView() const;
    qsizetype lastFirstVisible() const;
    QRect rowRect(qsizetype index) const;
    // Moves the view so `first` is its top row, scrolling the pixels already shown.
    void scrollTo(qsizetype first);
    void scheduleScrollBarUpdate();
    void updateScrollBar();

    QStringList entries_;
    qsizetype first_ = 0;
    // A zero timer fires once the pending repaint is done, as Qt's item views time their layout.
    QBasicTimer scrollBarUpdate_;
    bool updatingScrollBar_ = false;
};

} // namespace quorvane
