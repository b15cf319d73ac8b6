// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>

namespace quorvane {

// The About box, frmAbout: title, icon, version and the maker's line, centred, with no title
// bar. It stands in for the main window while it is open.
class AboutBox final : public QDialog {
    Q_OBJECT

public:
    explicit AboutBox(const QString& version);

    // No cancel button and no control box: OK is the only way back to the main window.
    void reject() override {}

signals:
    void okClicked();

protected:
    void closeEvent(QCloseEvent* event) override;
};

} // namespace quorvane
