// SPDX-License-Identifier: GPL-3.0-or-later
// For a moment while the displays change (all of them unplugged or switched off, a remote session
// reconnecting, Wine starting another desktop), the system has no screen at all, and Qt none. The
// windows already open are then placed as ever without failing: they stay where they are.
#include "placement/OnScreen.h"
#include "placement/TestWindowFrame.h"

#include <QGuiApplication>
#include <QJsonArray>
#include <QJsonObject>
#include <QTest>
#include <QWidget>
#include <qpa/qplatformnativeinterface.h>

#include <memory>

using namespace quorvane;

namespace {

enum class Placing { Centred, KeptOnScreen, GivenAWidth, GivenAHeight };

// The offscreen platform's own calls for its configuration, screens among it.
using ReadConfiguration = QJsonObject (*)(QPlatformNativeInterface*);
using WriteConfiguration = void (*)(const QJsonObject&, QPlatformNativeInterface*);

template <typename Call> Call offscreenCall(const char* name) {
    return reinterpret_cast<Call>(
        QGuiApplication::platformNativeInterface()->nativeResourceForIntegration(name));
}

} // namespace
Q_DECLARE_METATYPE(Placing)

class TestScreenGone : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        read_ = offscreenCall<ReadConfiguration>("configuration");
        write_ = offscreenCall<WriteConfiguration>("setConfiguration");
        QVERIFY(read_ != nullptr && write_ != nullptr);
        withScreens_ = read_(QGuiApplication::platformNativeInterface());
        QVERIFY(!withScreens_.value("screens").toArray().isEmpty());
    }

    void init() {
        window_ = std::make_unique<QWidget>();
        window_->setGeometry(40, 50, 300, 200);
        window_->show();
        QVERIFY(QTest::qWaitForWindowExposed(window_.get()));
        QJsonObject noScreen = withScreens_;
        noScreen.insert("screens", QJsonArray());
        write_(noScreen, QGuiApplication::platformNativeInterface());
        QCOMPARE(QGuiApplication::primaryScreen(), nullptr);
    }

    void cleanup() {
        window_.reset();
        write_(withScreens_, QGuiApplication::platformNativeInterface());
    }

    void windowsStayWhereTheyAre_data() {
        QTest::addColumn<Placing>("placing");
        QTest::newRow("centred on the screen") << Placing::Centred;
        QTest::newRow("kept on its screen") << Placing::KeptOnScreen;
        QTest::newRow("the test window given a width") << Placing::GivenAWidth;
        QTest::newRow("the test window given a height") << Placing::GivenAHeight;
    }
    void windowsStayWhereTheyAre() {
        QFETCH(Placing, placing);
        const QPoint before = window_->pos();
        TestWindowFrame frame(*window_);
        switch (placing) {
        case Placing::Centred:
            centreOnScreen(window_.get());
            break;
        case Placing::KeptOnScreen:
            keepOnScreen(window_.get());
            break;
        case Placing::GivenAWidth:
            QVERIFY(frame.setWidth(6000));
            break;
        case Placing::GivenAHeight:
            QVERIFY(frame.setHeight(4000));
            break;
        }
        QCOMPARE(window_->pos(), before);
    }

private:
    ReadConfiguration read_ = nullptr;
    WriteConfiguration write_ = nullptr;
    QJsonObject withScreens_;
    std::unique_ptr<QWidget> window_;
};

QTEST_MAIN(TestScreenGone)
#include "tst_screengone.moc"
