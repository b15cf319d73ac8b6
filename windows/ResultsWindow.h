// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "engine/ResultsWindowOperations.h"

#include <QWidget>

#include <array>

class QGroupBox;
class QLineEdit;

namespace quorvane {

// The results window, frmResult: eight read-only figure boxes in a frame whose caption tells the
// test's length, and two ways on, Reset and Exit. It has no control box.
class ResultsWindow final : public QWidget, public ResultsWindowOperations {
    Q_OBJECT

public:
    ResultsWindow();

    void focusKeystrokes() override;
    void setCaption(const QString& caption) override;
    void setFigure(ResultBox box, const QString& text) override;

signals:
    void resetRequested();
    void exitRequested();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    QGroupBox* fraOutput_;
    std::array<QLineEdit*, 8> boxes_{};
};

} // namespace quorvane
