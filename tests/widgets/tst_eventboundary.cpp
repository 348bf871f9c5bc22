#include <QTest>
#include <QTimer>

#include "core/dataimage.h"
#include "core/error.h"
#include "support/scripteddialogs.h"
#include "widgets/application.h"

using namespace pabx;

// A failure raised inside an event handler ends that handler only: its message is shown and the
// event loop goes on with the next event.
class TestEventBoundary : public QObject {
    Q_OBJECT
private slots:
    void failureInAHandlerIsShownAndTheProgramGoesOn() {
        test::ScriptedDialogs dialogs;
        DataImage image;
        bool afterFailure = false;
        bool nextHandlerRan = false;
        QTimer::singleShot(0, this, [&] {
            image.setByte(72000, 1);  // outside the image
            afterFailure = true;
        });
        QTimer::singleShot(5, this, [&] { nextHandlerRan = true; });
        QTRY_VERIFY(nextHandlerRan);
        QVERIFY(!afterFailure);
        QCOMPARE(dialogs.shown().size(), 1);
        QCOMPARE(dialogs.shown().front().severity, Severity::Error);
        QVERIFY(dialogs.shown().front().text.contains(QStringLiteral("72000")));
    }

    void foreignFailuresAreShownToo() {
        test::ScriptedDialogs dialogs;
        QTimer::singleShot(0, this, [] { throw std::runtime_error("disk on fire"); });
        QTRY_COMPARE(dialogs.texts(), QStringList{QStringLiteral("disk on fire")});
    }
};

int main(int argc, char** argv) {
    Application app(argc, argv);
    TestEventBoundary test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_eventboundary.moc"
