#include "TestGuard.h"
#include "settings/PasswordDialog.h"
#include "settings/SettingsManager.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

#include <functional>

namespace {

using Step = std::function<void(QDialog *)>;

// Runs the steps one after the other on the modal dialog that is open when
// each step's turn comes; records a step that found no dialog.
class DialogDriver
{
public:
    explicit DialogDriver(QList<Step> steps)
        : m_steps(std::move(steps))
    {
        QTimer::singleShot(0, &m_context, [this] { next(); });
    }
    int shown() const { return m_done; }
    bool missed() const { return m_missed; }

private:
    void next()
    {
        if (m_done >= m_steps.size())
            return;
        auto *dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget());
        if (!dialog) {
            if (++m_waits > 200) {
                m_missed = true;
                return;
            }
            QTimer::singleShot(5, &m_context, [this] { next(); });
            return;
        }
        m_waits = 0;
        m_steps[m_done++](dialog);
        QTimer::singleShot(0, &m_context, [this] { next(); });
    }

    QObject m_context; // ends the polling when the driver goes
    QList<Step> m_steps;
    int m_done = 0;
    int m_waits = 0;
    bool m_missed = false;
};

QLineEdit *edit(QDialog *d, const char *name)
{
    return d->findChild<QLineEdit *>(QLatin1String(name));
}

QLabel *errorLabel(QDialog *d)
{
    return d->findChild<QLabel *>(QStringLiteral("errorLabel"));
}

QPushButton *buttonWithText(QDialog *d, const QString &text)
{
    for (QPushButton *b : d->findChildren<QPushButton *>())
        if (b->text().remove(QLatin1Char('&')) == text)
            return b;
    return nullptr;
}

Step typeAndClick(const char *field, const QString &text, const QString &button)
{
    return [=](QDialog *d) {
        edit(d, field)->setText(text);
        QPushButton *b = buttonWithText(d, button);
        QVERIFY2(b, qPrintable(button));
        b->click();
    };
}

} // namespace

class TestPasswordDialog : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_dir;
    QDateTime m_now = QDateTime(QDate(2026, 3, 1), QTime(12, 0));
    SettingsManager *store() { return SettingsManager::instance(); }

private slots:
    void initTestCase()
    {
        QCOMPARE(store()->init(m_dir.filePath(QStringLiteral("ORVIX.ini"))),
            SettingsManager::SettingsOk);
        PasswordDialog::setClock([this] { return m_now; });
    }
    void init()
    {
        PasswordDialog::resetUnlock();
        QVERIFY(store()->removePassword());
    }

    void noPasswordAsksNothing()
    {
        DialogDriver driver({ [](QDialog *d) { d->reject(); } });
        QVERIFY(PasswordDialog::checkPassword(nullptr));
        QVERIFY(PasswordDialog::verifyCurrentPassword(nullptr));
        QCOMPARE(driver.shown(), 0);
    }

    void wrongPasswordKeepsDialogOpen()
    {
        QVERIFY(store()->setPassword(QStringLiteral("open sesame")));
        QString error;
        bool fieldCleared = false;
        bool stillOpen = false;
        DialogDriver driver({ typeAndClick("passwordEdit", QStringLiteral("wrong"),
                                  QStringLiteral("For 5 Minutes")),
            [&](QDialog *d) {
                error = errorLabel(d)->isVisibleTo(d) ? errorLabel(d)->text() : QString();
                fieldCleared = edit(d, "passwordEdit")->text().isEmpty();
                stillOpen = d->isVisible();
                buttonWithText(d, QStringLiteral("Cancel"))->click();
            } });
        QVERIFY(!PasswordDialog::checkPassword(nullptr));
        QCOMPARE(driver.shown(), 2);
        QCOMPARE(error, QStringLiteral("Incorrect password. Please try again."));
        QVERIFY(fieldCleared);
        QVERIFY(stillOpen);
        QVERIFY(!PasswordDialog::isUnlocked());
    }

    void unreadablePasswordFileIsExplained()
    {
        const QString pwd = store()->getPasswordFilePath();
        QVERIFY(QDir().mkpath(pwd)); // exists, but no password can be read from it
        QString error;
        DialogDriver driver({ typeAndClick("passwordEdit", QStringLiteral("anything"),
                                  QStringLiteral("This Time Only")),
            [&](QDialog *d) {
                error = errorLabel(d)->text();
                buttonWithText(d, QStringLiteral("Cancel"))->click();
            } });
        const bool opened = PasswordDialog::checkPassword(nullptr);
        QDir().rmdir(pwd);
        QVERIFY(!opened);
        QCOMPARE(driver.shown(), 2);
        QCOMPARE(error,
            QStringLiteral("The password file cannot be read, so no password can be accepted. "
                           "Please check the permissions for:\n%1")
                .arg(QDir::toNativeSeparators(pwd)));
    }

    // How long each unlock choice lasts, by the injected clock.
    void unlockChoices_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<int>("laterSeconds");
        QTest::addColumn<bool>("stillUnlocked");
        QTest::newRow("this time only") << "This Time Only" << 0 << false;
        QTest::newRow("five minutes, 299 s") << "For 5 Minutes" << 299 << true;
        QTest::newRow("five minutes, 300 s") << "For 5 Minutes" << 300 << false;
        QTest::newRow("until restart") << "Until App Restart" << 86400 << true;
        QTest::newRow("return key") << "" << 0 << false;
    }
    void unlockChoices()
    {
        QFETCH(QString, button);
        QFETCH(int, laterSeconds);
        QFETCH(bool, stillUnlocked);
        QVERIFY(store()->setPassword(QStringLiteral("pw")));
        const QDateTime start = m_now;
        Step step = button.isEmpty() ? Step([](QDialog *d) {
            QLineEdit *e = edit(d, "passwordEdit");
            e->setText(QStringLiteral("pw"));
            QTest::keyClick(e, Qt::Key_Return);
        })
                                     : typeAndClick("passwordEdit", QStringLiteral("pw"), button);
        {
            DialogDriver driver({ step });
            QVERIFY(PasswordDialog::checkPassword(nullptr));
            QCOMPARE(driver.shown(), 1);
        }
        m_now = start.addSecs(laterSeconds);
        QCOMPARE(PasswordDialog::isUnlocked(), stillUnlocked);
        // The next protected window asks exactly when the unlock is over.
        DialogDriver again({ [](QDialog *d) { d->reject(); } });
        QCOMPARE(PasswordDialog::checkPassword(nullptr), stillUnlocked);
        QCOMPARE(again.shown(), stillUnlocked ? 0 : 1);
        m_now = start;
    }

    void verifyCurrentPasswordRetries()
    {
        QVERIFY(store()->setPassword(QStringLiteral("pw")));
        QString error;
        DialogDriver driver(
            { typeAndClick("passwordEdit", QStringLiteral("nope"), QStringLiteral("OK")),
                [&](QDialog *d) {
                    error = errorLabel(d)->text();
                    QCOMPARE(d->windowTitle(), QStringLiteral("Password Required"));
                    typeAndClick("passwordEdit", QStringLiteral("pw"), QStringLiteral("OK"))(d);
                } });
        QVERIFY(PasswordDialog::verifyCurrentPassword(nullptr));
        QCOMPARE(error, QStringLiteral("Incorrect password."));
        QVERIFY(!PasswordDialog::isUnlocked()); // the unlock state is not touched
    }

    void newPasswordChecks()
    {
        QVERIFY(store()->setPassword(QStringLiteral("old")));
        QStringList errors;
        QString confirmAfterMismatch, newAfterMismatch, currentAfterWrong;
        auto fill = [](QDialog *d, const QString &cur, const QString &n, const QString &c) {
            edit(d, "currentEdit")->setText(cur);
            edit(d, "newEdit")->setText(n);
            edit(d, "confirmEdit")->setText(c);
            buttonWithText(d, QStringLiteral("OK"))->click();
        };
        DialogDriver driver({
            [&](QDialog *d) { fill(d, "bad", "x", "x"); },
            [&](QDialog *d) {
                errors << errorLabel(d)->text();
                currentAfterWrong = edit(d, "currentEdit")->text();
                fill(d, "old", "", "");
            },
            [&](QDialog *d) {
                errors << errorLabel(d)->text();
                fill(d, "old", "new one", "new 1");
            },
            [&](QDialog *d) {
                errors << errorLabel(d)->text();
                confirmAfterMismatch = edit(d, "confirmEdit")->text();
                newAfterMismatch = edit(d, "newEdit")->text();
                fill(d, "old", " new ", " new ");
            },
        });
        QCOMPARE(PasswordDialog::askForNewPassword(nullptr, true), QStringLiteral(" new "));
        QCOMPARE(errors,
            QStringList({ "Current password is incorrect.", "Password cannot be empty.",
                "Passwords do not match." }));
        QVERIFY(currentAfterWrong.isEmpty());
        QVERIFY(confirmAfterMismatch.isEmpty());
        QCOMPARE(newAfterMismatch, QStringLiteral("new one"));
    }

    void newPasswordCancelAndWithoutCurrent()
    {
        bool hasCurrentField = true;
        DialogDriver driver({ [&](QDialog *d) {
            hasCurrentField = edit(d, "currentEdit") != nullptr;
            QCOMPARE(d->windowTitle(), QStringLiteral("Set Password"));
            buttonWithText(d, QStringLiteral("Cancel"))->click();
        } });
        const QString answer = PasswordDialog::askForNewPassword(nullptr, false);
        QVERIFY(answer.isNull());
        QVERIFY(!hasCurrentField);
    }
};

ORVIX_TEST_MAIN(TestPasswordDialog)
#include "tst_PasswordDialog.moc"
