// Where SE.DAT lives: beside the executable while that folder holds the file
// or can be written, else in the user's configuration folder.
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include "settings_location.h"

using namespace parubo::ui;

// A slot whose name ends in _data fills a table, and QTest runs the slot it is named after once
// for each row. The rows share nothing: a run makes its own temporary folder, or puts back the
// environment variable it changed.
class SettingsLocationTest : public QObject {
    Q_OBJECT
private slots:
    void choice_data();
    void choice();
    void config_folder_from_xdg_config_home_data();
    void config_folder_from_xdg_config_home();
};

void SettingsLocationTest::choice_data() {
    QTest::addColumn<bool>("program_folder_exists");
    QTest::addColumn<bool>("is_install_folder");
    QTest::addColumn<bool>("holds_settings");
    QTest::addColumn<bool>("config_chosen");

    QTest::newRow("writable program folder") << true << false << false << false;
    // A folder that does not exist cannot be written, like an installed one.
    QTest::newRow("unwritable program folder") << false << false << false << true;
    // Run as root, the install folder is writable, but settings never go there.
    QTest::newRow("writable install folder") << true << true << false << true;
    // An existing SE.DAT outweighs the rule about the install folder. The row differs from the one
    // above only in that file, so it pins which test comes first.
    QTest::newRow("install folder holding SE.DAT") << true << true << true << false;
}

void SettingsLocationTest::choice() {
    QFETCH(bool, program_folder_exists);
    QFETCH(bool, is_install_folder);
    QFETCH(bool, holds_settings);
    QFETCH(bool, config_chosen);

    QTemporaryDir dir;
    const QString program_folder = dir.filePath(QStringLiteral("bin"));
    const QString config_folder = dir.filePath(QStringLiteral("config/parubo"));
    if (program_folder_exists) QVERIFY(QDir().mkpath(program_folder));
    // The file is left empty, since its presence alone decides. A row that sets this needs
    // program_folder_exists too, or the open fails for want of a folder.
    if (holds_settings) {
        QFile settings(QDir(program_folder).filePath(QStringLiteral("SE.DAT")));
        QVERIFY(settings.open(QIODevice::WriteOnly));
    }
    // An empty string stands for a program folder that is not the installed one.
    const QString installed_folder = is_install_folder ? program_folder : QString();

    const std::filesystem::path chosen = choose_settings_folder(program_folder, config_folder, installed_folder);
    QCOMPARE(to_qstring(chosen), config_chosen ? config_folder : program_folder);
    // The configuration folder is made only when it is the one chosen.
    QCOMPARE(QDir(config_folder).exists(), config_chosen);
}

void SettingsLocationTest::config_folder_from_xdg_config_home_data() {
    QTest::addColumn<QString>("xdg_config_home");
    QTest::addColumn<QString>("expected_parent");  // "" for ~/.config
    const QString absolute = QDir::tempPath() + QStringLiteral("/parubo-xdg");
    QTest::newRow("absolute") << absolute << absolute;
    QTest::newRow("relative") << QStringLiteral("rel/cfg") << QString();
    QTest::newRow("dot relative") << QStringLiteral("./cfg") << QString();
    QTest::newRow("unset") << QString() << QString();
}

void SettingsLocationTest::config_folder_from_xdg_config_home() {
    QFETCH(QString, xdg_config_home);
    QFETCH(QString, expected_parent);

    // A null result means the variable was not set, which differs from set but empty. The isNull()
    // test below relies on that to unset it again.
    const QByteArray saved = qgetenv("XDG_CONFIG_HOME");
    if (xdg_config_home.isEmpty())
        qunsetenv("XDG_CONFIG_HOME");
    else
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(xdg_config_home));
    // The variable is put back before anything is compared, because a failing QCOMPARE returns at
    // once and would leave the changed value to the later rows.
    const QString folder = user_config_folder();
    if (saved.isNull())
        qunsetenv("XDG_CONFIG_HOME");
    else
        qputenv("XDG_CONFIG_HOME", saved);

    // For "rel/cfg" the parent is .config in the home folder, the same as with no variable at all.
    const QString parent = expected_parent.isEmpty() ? QDir::homePath() + QStringLiteral("/.config") : expected_parent;
    QCOMPARE(folder, parent + QLatin1Char('/') + QCoreApplication::applicationName());
    QVERIFY(QDir::isAbsolutePath(folder));
}

QTEST_MAIN(SettingsLocationTest)
#include "settings_location_test.moc"
