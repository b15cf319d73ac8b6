// SPDX-License-Identifier: GPL-3.0-or-later
// The source list and the results frame keep a crisp face while their window moves between
// displays of different scales: MS Sans Serif where it is a bitmap font of the size shown, as
// Windows has it, on the unscaled display; a scalable face on the display at 200 %. Two offscreen
// screens side by side, and a bitmap MS Sans Serif of the test's own.
#include "tests/fakes/ProgramUnderTest.h"
#include "windows/ResultsWindow.h"

#include <QFile>
#include <QFontDatabase>
#include <QFontInfo>
#include <QScreen>
#include <QWindow>

namespace {

const QString msSansSerif = QStringLiteral("MS Sans Serif");

// A bitmap face with the digits only, in one size: 13 pixels, 9.6 points on an unscaled display,
// as in Windows' sserife.fon.
QByteArray bitmapMsSansSerif() {
    QByteArray glyphs;
    for (char digit = '0'; digit <= '9'; ++digit) {
        glyphs += "STARTCHAR digit" + QByteArray(1, digit) + "\nENCODING " +
                  QByteArray::number(digit) +
                  "\nSWIDTH 600 0\nDWIDTH 8 0\nBBX 8 13 0 -2\nBITMAP\n" +
                  QByteArray("7E\n").repeated(11) + "00\n00\nENDCHAR\n";
    }
    return "STARTFONT 2.1\n"
           "FONT -Quorvane-MS Sans Serif-Medium-R-Normal--13-100-96-96-P-80-ISO10646-1\n"
           "SIZE 10 96 96\nFONTBOUNDINGBOX 8 13 0 -2\nSTARTPROPERTIES 14\n"
           "FOUNDRY \"Quorvane\"\nFAMILY_NAME \"MS Sans Serif\"\nWEIGHT_NAME \"Medium\"\n"
           "SLANT \"R\"\nSETWIDTH_NAME \"Normal\"\nPIXEL_SIZE 13\nPOINT_SIZE 100\n"
           "RESOLUTION_X 96\nRESOLUTION_Y 96\nSPACING \"P\"\nCHARSET_REGISTRY \"ISO10646\"\n"
           "CHARSET_ENCODING \"1\"\nFONT_ASCENT 11\nFONT_DESCENT 2\nENDPROPERTIES\n"
           "CHARS 10\n" +
           glyphs + "ENDFONT\n";
}

// An unscaled screen and one at twice its scale.
const QByteArray twoScreens = R"({"screens": [
    {"name": "unscaled", "x": 0, "y": 0, "width": 1280, "height": 800,
     "logicalDpi": 96, "logicalBaseDpi": 96},
    {"name": "doubled", "x": 1280, "y": 0, "width": 1280, "height": 800,
     "logicalDpi": 192, "logicalBaseDpi": 96}]})";

bool writeFile(const QString& path, const QByteArray& contents) {
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(contents) == contents.size();
}

QScreen* screenNamed(const QString& name) {
    for (QScreen* screen : QGuiApplication::screens()) {
        if (screen->name() == name)
            return screen;
    }
    qFatal("no screen named %s", qPrintable(name));
}

QString familyShown(const QWidget* control) {
    return QFontInfo(control->font()).family();
}

} // namespace

class TestFontFollowsScale : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        QCOMPARE(screenNamed(QStringLiteral("unscaled"))->devicePixelRatio(), 1.0);
        QCOMPARE(screenNamed(QStringLiteral("doubled"))->devicePixelRatio(), 2.0);
        QVERIFY(QFontDatabase::addApplicationFontFromData(bitmapMsSansSerif()) >= 0);
        QVERIFY(!QFontDatabase::isSmoothlyScalable(msSansSerif));
    }

    void faceIsChosenAgainOnADisplayOfAnotherScale_data() {
        QTest::addColumn<bool>("inResults");
        QTest::newRow("source list") << false;
        QTest::newRow("results frame") << true;
    }
    void faceIsChosenAgainOnADisplayOfAnotherScale() {
        QFETCH(bool, inResults);
        ProgramUnderTest p;
        p.startToMainWindow();
        p.click(p.windows->mainWindowWidget(), "cmdPractice");
        QWidget* window = p.testWindow();
        QString controlName = QStringLiteral("lstSource");
        if (inResults) {
            p.enterNumber("1");
            p.clock.seconds += 10.0;
            p.click(p.testWindow(), "cmdExit");
            window = p.windows->resultsWindow();
            controlName = QStringLiteral("fraOutput");
        }
        const QWidget* control = p.control(window, controlName);
        const auto moveTo = [window](const char* screen) {
            window->windowHandle()->setScreen(screenNamed(QString::fromLatin1(screen)));
        };

        moveTo("unscaled");
        QTRY_COMPARE(familyShown(control), msSansSerif);
        moveTo("doubled");
        QTRY_VERIFY2(QFontDatabase::isSmoothlyScalable(familyShown(control)),
                     qPrintable(familyShown(control)));
        moveTo("unscaled");
        QTRY_COMPARE(familyShown(control), msSansSerif);
    }
};

// The offscreen platform reads its screens from a file, named before the application starts.
int main(int argc, char** argv) {
    QTemporaryDir folder;
    const QString screens = folder.filePath(QStringLiteral("screens.json"));
    if (!folder.isValid() || !writeFile(screens, twoScreens))
        qFatal("cannot write the screens into %s", qPrintable(folder.path()));
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + QFile::encodeName(screens));
    QApplication application(argc, argv);
    TestFontFollowsScale test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_fontfollowsscale.moc"
