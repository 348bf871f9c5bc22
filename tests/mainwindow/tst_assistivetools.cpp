#include <QAccessible>
#include <QLabel>
#include <QLineEdit>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>

#include "mainwindow/frmmain.h"
#include "support/fakeserialport.h"
#include "support/mainwindowfixture.h"
#include "support/scripteddialogs.h"
#include "support/startupfixture.h"
#include "support/testprogramfolder.h"

using namespace pabx;

namespace {
// The tabs that assistive tools are told are selected.
QList<int> selectedTabs(QTabBar* bar) {
    QList<int> selected;
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(bar);
    if (!face) return {-1};
    for (int i = 0; i < bar->count(); ++i) {
        QAccessibleInterface* tab = face->child(i);
        if (!tab || tab->role() != QAccessible::PageTab) return {-2};
        if (tab->state().selected) selected << i;
    }
    return selected;
}

QString accessibleName(QWidget* w) {
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(w);
    return face ? face->text(QAccessible::Name) : QStringLiteral("(no interface)");
}
}  // namespace

// The main window as assistive tools see it: which page is shown, and what the record edits are.
class TestAssistiveTools : public QObject {
    Q_OBJECT

    std::unique_ptr<test::TestProgramFolder> m_folder;

    // The window started as the program starts: login, language, start-up data file, port.
    std::unique_ptr<TfrmMain> startedWindow(test::ScriptedDialogs& dialogs) {
        test::Installation installation;
        installation.dataFile = test::TestImage(2);
        test::WriteInstallation(*m_folder, installation);
        dialogs.onDialog(test::AnswerLogin(QString(), QString()));
        auto main = test::NewMainWindow(std::make_unique<test::FakeSerialPort>());
        main->show();
        if (!QTest::qWaitForWindowExposed(main.get()) ||
            !QTest::qWaitFor([&] { return main->link().port().isOpen(); }, 5000))
            qWarning("start-up: %s", qPrintable(dialogs.texts().join(QLatin1Char('|'))));
        return main;
    }

private slots:
    void init() { m_folder = std::make_unique<test::TestProgramFolder>(); }
    void cleanup() { m_folder.reset(); }

    // The shown page's tab is the selected one, whether the user clicked it or an assistive tool
    // pressed it; no other tab is.
    void theShownPagesTabIsSelected() {
        test::ScriptedDialogs dialogs;
        auto main = startedWindow(dialogs);
        QTabBar* bar = main->PageControl1->tabBar();
        QCOMPARE(selectedTabs(bar), QList<int>{main->PageControl1->currentIndex()});

        // Two other pages that the model shows and that ask for no programming password.
        QList<int> others;
        for (int i = 0; i < bar->count() && others.size() < 2; ++i)
            if (i != 1 && i != bar->currentIndex() && bar->isTabVisible(i)) others << i;
        QCOMPARE(others.size(), 2);

        const QPoint tab = bar->mapTo(main.get(), bar->tabRect(others[0]).center());
        QTest::mouseClick(main->windowHandle(), Qt::LeftButton, {}, tab);
        QCOMPARE(main->PageControl1->currentIndex(), others[0]);
        QCOMPARE(selectedTabs(bar), QList<int>{others[0]});

        QAccessibleInterface* pressed = QAccessible::queryAccessibleInterface(bar)->child(others[1]);
        QCOMPARE(pressed->text(QAccessible::Name), bar->tabText(others[1]).remove(QLatin1Char('&')));
        QVERIFY(pressed->actionInterface());
        pressed->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        QCOMPARE(main->PageControl1->currentIndex(), others[1]);
        QCOMPARE(selectedTabs(bar), QList<int>{others[1]});
        QVERIFY(dialogs.shown().isEmpty());
    }

    // The name edits of the station and CO line pages are known by their captions.
    void nameEditsAreNamedByTheirCaptions_data() {
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("edit");
        QTest::newRow("station") << QStringLiteral("lblSTName") << QStringLiteral("mskSTName");
        QTest::newRow("CO line") << QStringLiteral("lblCOName") << QStringLiteral("mskCOName");
    }
    void nameEditsAreNamedByTheirCaptions() {
        QFETCH(QString, label);
        QFETCH(QString, edit);
        test::ScriptedDialogs dialogs;
        auto main = startedWindow(dialogs);
        auto* caption = main->findChild<QLabel*>(label);
        auto* field = main->findChild<QLineEdit*>(edit);
        QVERIFY(caption && field);
        QVERIFY(!caption->text().isEmpty());
        QCOMPARE(accessibleName(field), caption->text().remove(QLatin1Char('&')));
    }
};

QTEST_MAIN(TestAssistiveTools)
#include "tst_assistivetools.moc"
