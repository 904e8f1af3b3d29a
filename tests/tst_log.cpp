#include "data/data_set.h"
#include "data/database_loader.h"
#include "data/whole_file.h"
#include "print/print_loader.h"

#include <QDir>
#include <QFile>
#include <QLoggingCategory>
#include <QProcess>
#include <QScopeGuard>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::Literals::StringLiterals;

namespace {

// The lines logged under a vantrel category while it lives, as "category: message".
class LogCapture
{
public:
    LogCapture() { s_previous = qInstallMessageHandler(&LogCapture::handle); }
    ~LogCapture()
    {
        qInstallMessageHandler(s_previous);
        s_lines.clear();
    }
    Q_DISABLE_COPY_MOVE(LogCapture)

    QStringList lines() const { return s_lines; }

private:
    static void handle(QtMsgType type, const QMessageLogContext& context, const QString& message)
    {
        const QString category = QString::fromUtf8(context.category ? context.category : "");
        if (category.startsWith(u"vantrel."))
            s_lines << category + u": "_s + message;
        else
            s_previous(type, context, message); // Qt Test's own, which fails a test on an unexpected warning
    }
    static inline QtMessageHandler s_previous = nullptr;
    static inline QStringList s_lines;
};

void write_file(const QString& path, const QByteArray& bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(bytes), bytes.size());
}

} // namespace

class TestLog : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QStandardPaths::setTestModeEnabled(true);
        // Rules from the environment take precedence over those the tests set.
        QVERIFY2(!qEnvironmentVariableIsSet("QT_LOGGING_RULES"), "run this suite without QT_LOGGING_RULES");
    }

    // A failing write, load, print module or data update leaves one line, naming the file, in its own category when
    // the rules turn it on; by default nothing at all.
    void a_failure_is_logged_only_when_asked_data()
    {
        QTest::addColumn<QString>("failure");
        QTest::addColumn<QString>("rules");
        QTest::addColumn<QString>("category"); // where the line goes; empty: no line
        const QList<std::pair<const char*, QString>> failures = {{"write", u"vantrel.data"_s},
                                                                 {"load", u"vantrel.data"_s},
                                                                 {"update not used", u"vantrel.data"_s},
                                                                 {"print module", u"vantrel.print"_s}};
        for (const auto& [failure, category] : failures) {
            const QString other = category == u"vantrel.data" ? u"vantrel.print"_s : u"vantrel.data"_s;
            const auto row = [failure](const char* rules) { return QByteArray(failure) + ", " + rules; };
            QTest::newRow(row("default rules").constData()) << failure << QString() << QString();
            QTest::newRow(row("vantrel.*=true").constData()) << failure << u"vantrel.*=true"_s << category;
            QTest::newRow(row("its category only").constData()) << failure << category + u"=true"_s << category;
            QTest::newRow(row("the other category only").constData()) << failure << other + u"=true"_s << QString();
        }
    }
    void a_failure_is_logged_only_when_asked()
    {
        QFETCH(QString, failure);
        QFETCH(QString, rules);
        QFETCH(QString, category);
        QLoggingCategory::setFilterRules(rules);
        const auto restore = qScopeGuard([] { QLoggingCategory::setFilterRules({}); });
        QTemporaryDir dir;
        const LogCapture capture;
        QString file; // the file the line must name
        if (failure == u"write") {
            file = dir.filePath(u"no such folder/notes.txt"_s);
            QVERIFY(!write_whole_file(file, "notes"));
        } else if (failure == u"load") {
            file = dir.filePath(u"lagos_data.json"_s);
            write_file(file, R"([{"lga_name": "Epe")");
            QString error;
            load_registry_file(file, nullptr, &error);
            QVERIFY(error.contains(u"cut short"_s));
        } else if (failure == u"update not used") {
            file = dir.filePath(u"updates/update.vantrel"_s);
            write_file(file, QByteArray(2048, 'x'));
            ResourcePaths shipped;
            shipped.folder = QString::fromUtf8(VANTREL_RESOURCES);
            const DataSetInUse in_use = choose_data_set({dir.filePath(u"updates"_s)}, {}, shipped.resolved());
            QVERIFY(!in_use.update);
            QCOMPARE(in_use.skipped.size(), 1);
        } else {
            file = dir.path();
            QString error;
            QVERIFY(!load_print_module(dir.path(), &error));
            QVERIFY(error.contains(dir.path()));
        }
        const QStringList lines = capture.lines();
        if (category.isEmpty()) {
            QVERIFY2(lines.isEmpty(), qPrintable(lines.join(u'\n')));
            return;
        }
        QCOMPARE(lines.size(), 1);
        QVERIFY2(lines[0].startsWith(category + u": "_s) && lines[0].contains(QDir::toNativeSeparators(file)),
                 qPrintable(lines[0]));
    }

    // The rules are the user's: QT_LOGGING_RULES in the environment of a program turns the log on, and without it
    // the program says nothing on its error output.
    void qt_logging_rules_turns_the_log_on_data()
    {
        QTest::addColumn<QString>("rules"); // empty: QT_LOGGING_RULES unset
        QTest::addColumn<bool>("logged");
        QTest::newRow("unset") << QString() << false;
        QTest::newRow("vantrel.*=true") << u"vantrel.*=true"_s << true;
        QTest::newRow("vantrel.print.warning=true") << u"vantrel.print.warning=true"_s << true;
        QTest::newRow("vantrel.data=true") << u"vantrel.data=true"_s << false;
    }
    void qt_logging_rules_turns_the_log_on()
    {
        QFETCH(QString, rules);
        QFETCH(bool, logged);
        QTemporaryDir empty;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(u"VANTREL_PRINT_MODULE_DIR"_s, empty.path());
        environment.remove(u"QT_MESSAGE_PATTERN"_s);
        if (!rules.isEmpty())
            environment.insert(u"QT_LOGGING_RULES"_s, rules);
        QProcess probe;
        probe.setProcessEnvironment(environment);
        probe.start(QString::fromUtf8(VANTREL_PRINT_PROBE), {});
        QVERIFY(probe.waitForFinished(30000));
        QCOMPARE(probe.exitCode(), 1); // the module is not there
        const QString said = QString::fromUtf8(probe.readAllStandardError());
        QCOMPARE(said.contains(u"vantrel.print: the print module could not be loaded: "_s), logged);
        if (!logged)
            QVERIFY2(!said.contains(u"vantrel."_s), qPrintable(said));
    }
};

QTEST_GUILESS_MAIN(TestLog)
#include "tst_log.moc"
