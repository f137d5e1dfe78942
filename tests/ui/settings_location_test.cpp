// Where SE.DAT lives: beside the executable while that folder holds the file
// or can be written, else in the user's configuration folder.
#include <QDir>
#include <QTemporaryDir>
#include <QTest>

#include "settings_location.h"

using namespace parubo::ui;

class SettingsLocationTest : public QObject {
    Q_OBJECT
private slots:
    void choice_data();
    void choice();
};

void SettingsLocationTest::choice_data()
{
    QTest::addColumn<bool>("program_folder_exists");
    QTest::addColumn<bool>("config_chosen");

    QTest::newRow("writable program folder") << true << false;
    // A folder that does not exist cannot be written, like an installed one.
    QTest::newRow("unwritable program folder") << false << true;
}

void SettingsLocationTest::choice()
{
    QFETCH(bool, program_folder_exists);
    QFETCH(bool, config_chosen);

    QTemporaryDir dir;
    const QString program_folder = dir.filePath(QStringLiteral("bin"));
    const QString config_folder = dir.filePath(QStringLiteral("config/parubo"));
    if (program_folder_exists)
        QVERIFY(QDir().mkpath(program_folder));

    const std::filesystem::path chosen = choose_settings_folder(program_folder, config_folder);
    QCOMPARE(to_qstring(chosen), config_chosen ? config_folder : program_folder);
    // The configuration folder is made only when it is the one chosen.
    QCOMPARE(QDir(config_folder).exists(), config_chosen);
}

QTEST_MAIN(SettingsLocationTest)
#include "settings_location_test.moc"
