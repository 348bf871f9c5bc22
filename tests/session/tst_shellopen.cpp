/*
 * Checks CheckedShellUrl, which turns a mail, web or manual target and a raw value into the URL to
 * open, or into no value when it refuses. Each data row pairs a target and value with the URL
 * expected, and an empty expected string means the function must return no value. Manual rows
 * resolve against a help folder made in a fresh temporary program folder, so their expected URL is
 * written with a %HELP% marker and completed at run time.
 */
#include <QTest>

#include "session/shellopen.h"
#include "support/testprogramfolder.h"

using namespace pabx;

// Registers ShellTarget with the meta-type system so it can be a QTest data column and be read
// back with QFETCH.
Q_DECLARE_METATYPE(pabx::ShellTarget)

class TestShellOpen : public QObject {
    Q_OBJECT

    std::unique_ptr<test::TestProgramFolder> m_folder;

private slots:
    void init() {
        // Each test gets a new folder, so files from one test cannot reach the next. English.html
        // is the only manual in help. StartUp.ini exists outside help, so the path-escape rows
        // point at a real file and are refused for their form, not because the file is missing.
        m_folder = std::make_unique<test::TestProgramFolder>(false);
        m_folder->write(QStringLiteral("help/English.html"), "<html></html>");
        m_folder->write(QStringLiteral("Init/StartUp.ini"), "[LoginParam]\n");
    }
    void cleanup() { m_folder.reset(); }

    void onlySafeTargetsReachTheDesktop_data() {
        QTest::addColumn<ShellTarget>("target");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("opened");  // empty: nothing may be opened

        // The test body replaces this marker with the help folder's real path, which is only known
        // once init has run.
        const QString help = QStringLiteral("%HELP%");
        QTest::newRow("mail address") << ShellTarget::Mail << "mailto:a@b.c"
                                      << "mailto:a@b.c";
        QTest::newRow("mail, dotted name")
            << ShellTarget::Mail << "mailto:first.last+pabx@support.example.com"
            << "mailto:first.last+pabx@support.example.com";
        QTest::newRow("mail without an address") << ShellTarget::Mail << "mailto:"
                                                 << "";
        QTest::newRow("mail without a host") << ShellTarget::Mail << "mailto:a@"
                                             << "";
        // Besides a plain address, every other mail form here is refused: a missing address or
        // host, a host such as localhost, a query, a second address or a blank.
        QTest::newRow("mail, bare host") << ShellTarget::Mail << "mailto:a@localhost"
                                         << "";
        // The address part is valid, so only the attachment query causes the refusal.
        QTest::newRow("mail that adds an attachment")
            << ShellTarget::Mail << "mailto:a@b.c?attach=/etc/passwd"
            << "";
        QTest::newRow("mail, two addresses") << ShellTarget::Mail << "mailto:a@b.c,x@y.z"
                                             << "";
        QTest::newRow("mail, blank inside") << ShellTarget::Mail << "mailto:a b@c.d"
                                            << "";
        QTest::newRow("mail, other scheme") << ShellTarget::Mail << "file:///bin/sh"
                                            << "";

        QTest::newRow("https address") << ShellTarget::Web << "https://www.example.com/pabx"
                                       << "https://www.example.com/pabx";
        QTest::newRow("http address") << ShellTarget::Web << "http://example.com"
                                      << "http://example.com";
        // Only the scheme's case changes: HTTPS comes back as https and the rest of the URL stays
        // as given.
        QTest::newRow("web, upper-case scheme") << ShellTarget::Web << "HTTPS://example.com"
                                                << "https://example.com";
        QTest::newRow("web, local file") << ShellTarget::Web << "file:///bin/sh"
                                         << "";
        QTest::newRow("web, program path") << ShellTarget::Web << "/bin/sh"
                                           << "";
        QTest::newRow("web, no host") << ShellTarget::Web << "https://"
                                      << "";
        QTest::newRow("web, other scheme") << ShellTarget::Web << "javascript:alert(1)"
                                           << "";
        QTest::newRow("web, empty") << ShellTarget::Web << ""
                                    << "";

        QTest::newRow("manual") << ShellTarget::Manual << "English.html" << help + "/English.html";
        // The lookup ignores case, yet the URL names the file as it is spelt on disk.
        QTest::newRow("manual, other case")
            << ShellTarget::Manual << "ENGLISH.HTML" << help + "/English.html";
        QTest::newRow("manual, shell path") << ShellTarget::Manual << "file:///bin/sh"
                                            << "";
        QTest::newRow("manual with a path") << ShellTarget::Manual << "../Init/StartUp.ini"
                                            << "";
        QTest::newRow("manual with a backslash path") << ShellTarget::Manual << "..\\Init\\StartUp.ini"
                                                      << "";
        QTest::newRow("manual, absolute path") << ShellTarget::Manual << "/bin/sh"
                                               << "";
        // An empty name, which names the help folder itself, is refused as well.
        QTest::newRow("manual, no name (the help folder)") << ShellTarget::Manual << ""
                                                           << "";
        QTest::newRow("manual not in help") << ShellTarget::Manual << "Missing.html"
                                            << "";
    }
    void onlySafeTargetsReachTheDesktop() {
        QFETCH(ShellTarget, target);
        QFETCH(QString, value);
        QFETCH(QString, opened);
        const QString helpFolder = m_folder->path(QStringLiteral("help"));
        const std::optional<QUrl> url = CheckedShellUrl(target, value, helpFolder);
        if (opened.isEmpty()) {
            // On failure the message shows the URL that came back, not just that one did.
            QVERIFY2(!url, qPrintable(url ? url->toString() : QString()));
            return;
        }
        QVERIFY(url);
        if (opened.startsWith(QLatin1String("%HELP%"))) {
            // mid(6) strips the six characters of %HELP%, so %HELP%/English.html becomes the help
            // folder path plus /English.html, compared as a local-file URL.
            QCOMPARE(*url, QUrl::fromLocalFile(helpFolder + opened.mid(6)));
        } else {
            QCOMPARE(url->toString(), opened);
        }
    }
};

// No widgets are built, so the test runs without a GUI application.
QTEST_GUILESS_MAIN(TestShellOpen)
#include "tst_shellopen.moc"
