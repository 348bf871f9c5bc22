/*
 * Tests the main window's record navigation and View-menu jumps. It checks which pages enable the
 * four record buttons and set NavMode, and how those buttons step the station port list or the CO
 * line list without leaving it. It also checks how the extension length byte hides digit boxes and
 * what the View menu holds and hides. Jump items must switch the page and flash a caption through
 * tmrFlash without opening the programming-password gate. Every test builds its own window with
 * window(), on a fake serial port, with UIStringText 1 to 49 filled so that status-panel texts can
 * be compared.
 */
#include <QComboBox>
#include <QGroupBox>
#include <QMenu>
#include <QShowEvent>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include "mainwindow/frmmain.h"
#include "support/fakeserialport.h"
#include "support/mainwindowfixture.h"
#include "support/scripteddialogs.h"
#include "support/testprogramfolder.h"

using namespace pabx;

namespace {
// An invalid colour is returned when no widget has that name, which never equals red or black.
QColor captionColour(TfrmMain& main, const char* name) {
    auto* w = main.findChild<QWidget*>(QLatin1String(name));
    return w ? w->palette().color(QPalette::WindowText) : QColor();
}

// Items are named prefix1 to prefixN and the first is selected; with a count of 0 nothing is
// selected.
void fill(QComboBox* list, const QString& prefix, int count) {
    list->clear();
    for (int i = 1; i <= count; ++i) list->addItem(prefix + QString::number(i));
    list->setCurrentIndex(count > 0 ? 0 : -1);
}

// True only when all four buttons are enabled; a mixed state logs a warning and counts as
// disabled.
bool navigationEnabled(TfrmMain& main) {
    bool all = true, none = true;
    for (const char* name : {"spbFirst", "spbPre", "spbNext", "spbLast"}) {
        const bool on = main.toolButton(name)->isEnabled();
        all = all && on;
        none = none && !on;
    }
    if (!all && !none) qWarning("the four record buttons disagree");
    return all;
}
}  // namespace

class TestNavigation : public QObject {
    Q_OBJECT

    std::unique_ptr<test::TestProgramFolder> m_folder;
    // Owned by the window built last by window(); it is valid only while that window exists.
    test::FakeSerialPort* m_port = nullptr;

    std::unique_ptr<TfrmMain> window() {
        auto port = std::make_unique<test::FakeSerialPort>();
        m_port = port.get();
        auto main = test::NewMainWindow(std::move(port));
        // Filling indices 1 to 49 lets status texts such as "UIString 24" and "UIString 28"
        // identify which message a step chose.
        for (int k = 1; k < 50; ++k)
            main->texts().UIStringText[size_t(k)] = QStringLiteral("UIString %1").arg(k);
        return main;
    }

    QAction* item(TfrmMain& main, const char* name) {
        // findChild searches all descendants, so items inside the View menu's submenus are found
        // as well.
        return main.mnuView->findChild<QAction*>(QLatin1String(name));
    }

private slots:
    void init() { m_folder = std::make_unique<test::TestProgramFolder>(); }
    void cleanup() { m_folder.reset(); }

    void pagesSetTheNavigationMode() {
        auto main = window();
        QVERIFY(navigationEnabled(*main));  // as designed, until the window shows its first page
        // The pages appearing with the window (not shown here, so that no start-up runs).
        QShowEvent appear;
        // Sending the show event straight to the page control runs its page-appear handling
        // without showing the window.
        QCoreApplication::sendEvent(main->PageControl1, &appear);
        QVERIFY(!navigationEnabled(*main));  // the System page is shown first
        // Page 6 selects CO-line mode (NavMode 1) and page 5 station mode (NavMode 0). Every other
        // page disables the buttons but keeps the last mode.
        main->PageControl1->setCurrentIndex(6);
        QVERIFY(navigationEnabled(*main));
        QCOMPARE(main->state().NavMode, uint8_t(1));
        main->PageControl1->setCurrentIndex(5);
        QVERIFY(navigationEnabled(*main));
        QCOMPARE(main->state().NavMode, uint8_t(0));
        for (int page : {0, 1, 2, 3, 4, 7, 8}) {
            main->PageControl1->setCurrentIndex(page);
            QVERIFY2(!navigationEnabled(*main), qPrintable(QString::number(page)));
            QCOMPARE(main->state().NavMode, uint8_t(0));  // kept while other pages are shown
        }
    }

    void recordButtonsStayInsideTheList() {
        auto main = window();
        auto* ports = main->findChild<QComboBox*>(QStringLiteral("CB_Port"));
        QVERIFY(ports);
        fill(ports, QStringLiteral("Port: "), 4);
        // Each activated signal stands for one showing of a station, since the port list's click
        // handler is connected to it.
        QSignalSpy shown(ports, &QComboBox::activated);  // the station page's CB_PortClick hangs here
        main->PageControl1->setCurrentIndex(5);

        main->toolButton("spbPre")->click();  // on the first: stays
        QCOMPARE(ports->currentIndex(), 0);
        // Pressing Pre on the first item stays at 0 and puts UIString 24 in the first status
        // panel.
        QCOMPARE(main->StatusPanels[0]->text(), QStringLiteral("UIString 24"));
        main->toolButton("spbNext")->click();
        QCOMPARE(ports->currentIndex(), 1);
        main->toolButton("spbLast")->click();
        QCOMPARE(ports->currentIndex(), 3);
        main->toolButton("spbNext")->click();  // on the last: stays
        QCOMPARE(ports->currentIndex(), 3);
        main->toolButton("spbFirst")->click();
        QCOMPARE(ports->currentIndex(), 0);
        // Each click shows the station once, with the position it selected.
        QCOMPARE(shown.size(), 5);
        // The five clicks go to 0, 1, 3, 3 and 0. The fourth click, Next on the last item, still
        // emits activated with 3, so a click that cannot move still shows the station.
        QCOMPARE(shown.at(3).at(0).toInt(), 3);
        QCOMPARE(shown.at(4).at(0).toInt(), 0);
    }

    void coLineModeStepsTheCoLines() {
        auto main = window();
        auto* ports = main->findChild<QComboBox*>(QStringLiteral("CB_Port"));
        auto* lines = main->findChild<QComboBox*>(QStringLiteral("CB_600CO"));
        QVERIFY(lines);
        fill(ports, QStringLiteral("Port: "), 4);
        fill(lines, QStringLiteral("CO."), 3);
        main->PageControl1->setCurrentIndex(6);
        // Five Next clicks over three CO lines stop at index 2, and the station port list is not
        // touched in CO-line mode.
        for (int i = 0; i < 5; ++i) main->toolButton("spbNext")->click();
        QCOMPARE(lines->currentIndex(), 2);
        QCOMPARE(ports->currentIndex(), 0);
    }

    void emptyListsDoNothing() {
        auto main = window();
        auto* ports = main->findChild<QComboBox*>(QStringLiteral("CB_Port"));
        ports->clear();
        QSignalSpy shown(ports, &QComboBox::activated);
        main->PageControl1->setCurrentIndex(5);
        for (const char* b : {"spbFirst", "spbPre", "spbNext", "spbLast"}) main->toolButton(b)->click();
        QCOMPARE(ports->currentIndex(), -1);
        QCOMPARE(shown.size(), 0);
        // With an empty list no click selects or shows anything, and the status panel reports
        // UIString 28.
        QCOMPARE(main->StatusPanels[0]->text(), QStringLiteral("UIString 28"));
    }

    // The length byte picks the first digit box shown, where box 1 is the thousands. Length 4
    // shows all four boxes, 3 hides box 1, and both 2 and 9 show only boxes 3 and 4.
    void digitBoxesFollowTheExtensionLength_data() {
        QTest::addColumn<int>("length");
        QTest::addColumn<int>("firstShown");  // 1 = thousands
        QTest::newRow("4") << 4 << 1;
        QTest::newRow("3") << 3 << 2;
        QTest::newRow("2") << 2 << 3;
        QTest::newRow("9") << 9 << 3;
    }
    void digitBoxesFollowTheExtensionLength() {
        QFETCH(int, length);
        QFETCH(int, firstShown);
        auto main = window();
        // The length is read from the byte at the model's Zone205Addr, so that address is pointed
        // at 1300 and the byte written there.
        main->model().Zone205Addr = 1300;
        main->document().setByte(1300, uint8_t(length));
        main->PageControl1->setCurrentIndex(5);
        for (int i = 1; i <= 4; ++i) {
            auto* box = main->findChild<QComboBox*>(QStringLiteral("CB_502_STNo%1").arg(i));
            QVERIFY(box);
            QCOMPARE(!box->isHidden(), i >= firstShown);
        }
    }

    void viewMenuHoldsItsItems() {
        auto main = window();
        int jumps = 0;
        for (QAction* a : main->mnuView->findChildren<QAction*>()) {
            if (!a->isSeparator() && !a->menu() && !a->objectName().isEmpty()) ++jumps;
        }
        // Only actions with an object name that are neither separators nor submenu holders count
        // as jump items.
        QCOMPARE(jumps, 44);
        QCOMPARE(item(*main, "Z3001")->menu()->actions().size(), 8);
        QCOMPARE(item(*main, "Z6001")->menu()->actions().size(), 18);
    }

    void modelHidesOnlyItsNineItems() {
        auto main = window();
        // With no definition in force every model switch reads false, so exactly the nine
        // model-dependent items must be hidden.
        main->RefreshAllZoneViews();  // no model definition in force: every switch reads false
        for (const char* name :
             {"Z6091", "Z610", "Z611", "Z6121", "Z6131", "Z6141", "Z6151", "Z6161", "Z6181"})
            QVERIFY2(!item(*main, name)->isVisible(), name);
        for (const char* name : {"Z1001", "Z3011", "KeyPad1", "Z6002", "Z6081", "SpeedDialCode1"})
            QVERIFY2(item(*main, name)->isVisible(), name);
    }

    void jumpShowsThePageWithoutTheGate() {
        test::ScriptedDialogs dialogs;
        auto main = window();
        QVERIFY(main->openPort(2400));
        item(*main, "Z3011")->trigger();
        QCOMPARE(main->PageControl1->currentIndex(), 1);
        QVERIFY(main->tmrFlash->isActive());
        QCOMPARE(main->state().FlashZone, 2);
        // The programming-password gate would ask the exchange: nothing went out, nothing was asked.
        QCoreApplication::processEvents();
        QVERIFY(m_port->sent().isEmpty());
        QVERIFY(dialogs.shown().isEmpty());
        QCOMPARE(dialogs.dialogsShown(), 0);
    }

    void jumpsSetTheRecordButtons() {
        auto main = window();
        // A jump sets the page and the record-button mode the same way as choosing the page
        // directly.
        item(*main, "Z5051")->trigger();
        QCOMPARE(main->PageControl1->currentIndex(), 5);
        QVERIFY(navigationEnabled(*main));
        QCOMPARE(main->state().NavMode, uint8_t(0));
        item(*main, "Z6141")->trigger();
        QCOMPARE(main->PageControl1->currentIndex(), 6);
        QCOMPARE(main->state().NavMode, uint8_t(1));
        item(*main, "Z6071")->trigger();
        QCOMPARE(main->PageControl1->currentIndex(), 7);
        QVERIFY(!navigationEnabled(*main));
    }

    void captionFlashesRedAndBlackTenTimes() {
        auto main = window();
        item(*main, "Z3011")->trigger();
        // Odd ticks paint the target caption red and even ticks black, while other captions stay
        // black. The eleventh tick stops the timer, leaves the caption black and resets FlashCount
        // to 0.
        for (int tick = 1; tick <= 10; ++tick) {
            main->tmrFlashTimer();
            QCOMPARE(captionColour(*main, "GB_301"), tick % 2 ? QColor(Qt::red) : QColor(Qt::black));
            QCOMPARE(captionColour(*main, "GB_100"), QColor(Qt::black));
            QVERIFY(main->tmrFlash->isActive());
        }
        main->tmrFlashTimer();
        QVERIFY(!main->tmrFlash->isActive());
        QCOMPARE(captionColour(*main, "GB_301"), QColor(Qt::black));
        QCOMPARE(main->state().FlashCount, 0);
    }

    void flashRunsOnItsTimerAndStops() {
        auto main = window();
        // A 2 ms interval lets the whole flash run out well within the QTRY time-out.
        main->tmrFlash->setInterval(2);
        item(*main, "Z6051")->trigger();
        QCOMPARE(main->PageControl1->currentIndex(), 6);
        QTRY_VERIFY_WITH_TIMEOUT(!main->tmrFlash->isActive(), 2000);
        QCOMPARE(main->state().FlashCount, 0);
        QCOMPARE(captionColour(*main, "lbl605"), QColor(Qt::black));
    }

    void keyPadStopsTheFlashWhereItIs() {
        auto main = window();
        item(*main, "Z4031")->trigger();
        main->tmrFlashTimer();
        QCOMPARE(captionColour(*main, "GB_403"), QColor(Qt::red));
        // The KeyPad item stops the timer at once, so the caption keeps the red of its last tick.
        item(*main, "KeyPad1")->trigger();
        QCOMPARE(main->PageControl1->currentIndex(), 4);
        QVERIFY(!main->tmrFlash->isActive());
        QCOMPARE(captionColour(*main, "GB_403"), QColor(Qt::red));
        // The next jump starts from the colour left behind.
        item(*main, "Z4011")->trigger();
        // After the next jump, the first tick paints the new caption black, and the caption left
        // red before also reads black.
        main->tmrFlashTimer();
        QCOMPARE(captionColour(*main, "GB_401"), QColor(Qt::black));
        QCOMPARE(captionColour(*main, "GB_403"), QColor(Qt::black));
    }
};

QTEST_MAIN(TestNavigation)
#include "tst_navigation.moc"
