/*
 * Asks for the settings password in modal dialogs and leaves the matching to SettingsManager.
 * checkPassword skips its prompt when no password is set or an earlier unlock still holds;
 * otherwise it runs the dialog and turns the button chosen there into static unlock state, which
 * isUnlocked later tests against now(). The other two prompts neither read nor change that state.
 * A refused entry keeps its dialog open, so exec() gives Accepted only for input that passed the
 * checks.
 */
#include "PasswordDialog.h"

#include "foundation/Util.h"
#include "settings/SettingsManager.h"

#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

int PasswordDialog::s_unlockMode = 0;
// Read only while s_unlockMode is 2, so a value left over after expiry has no effect.
QDateTime PasswordDialog::s_unlockUntil;
std::function<QDateTime()> PasswordDialog::s_clock;

namespace {

// In seconds, the unit addSecs takes.
constexpr int FiveMinutes = 300;

QLineEdit *passwordField(const QString &placeholder, QWidget *parent)
{
    auto *edit = new QLineEdit(parent);
    edit->setEchoMode(QLineEdit::Password);
    edit->setPlaceholderText(placeholder);
    return edit;
}

// A hidden widget takes no room in its layout, so the line is claimed only once showError shows
// the label.
QLabel *hiddenErrorLabel(QWidget *parent)
{
    auto *label = new QLabel(parent);
    label->setObjectName(QStringLiteral("errorLabel"));
    label->setStyleSheet(QStringLiteral("color: red;"));
    label->hide();
    return label;
}

void showError(QLabel *label, const QString &text)
{
    label->setText(text);
    label->show();
}

// A password file that cannot be read refuses every password; saying only
// "incorrect" would send the user guessing.
QString refusalText(const QString &incorrect)
{
    SettingsManager *store = SettingsManager::instance();
    if (!store->isPasswordFileUnreadable())
        return incorrect;
    return PasswordDialog::tr("The password file cannot be read, so no password can be accepted. "
                              "Please check the permissions for:\n%1")
        .arg(Util::toDisplayPath(store->getPasswordFilePath()));
}

} // namespace

PasswordDialog::PasswordDialog(QWidget *parent)
    : QDialog(parent)
{
    setWindowTitle(tr("Password Required"));
    setMinimumWidth(350);
    setModal(true);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(tr("Enter password:"), this));
    m_passwordEdit = passwordField(tr("Password"), this);
    m_passwordEdit->setObjectName(QStringLiteral("passwordEdit"));
    layout->addWidget(m_passwordEdit);
    m_errorLabel = hiddenErrorLabel(this);
    layout->addWidget(m_errorLabel);
    layout->addSpacing(4);
    layout->addWidget(new QLabel(tr("Unlock settings:"), this));

    const struct
    {
        const char *name;
        QString text;
        // Goes to tryUnlock as it is; 2 and 3 are also the values s_unlockMode takes.
        int choice;
    } buttons[] = {
        { "thisTimeButton", tr("This Time Only"), 1 },
        { "fiveMinutesButton", tr("For 5 Minutes"), 2 },
        { "untilRestartButton", tr("Until App Restart"), 3 },
    };
    for (const auto &b : buttons) {
        auto *button = new QPushButton(b.text, this);
        button->setObjectName(QLatin1String(b.name));
        // Return belongs to the password field, not to a default button.
        button->setAutoDefault(false);
        // The lambda outlives the loop and the local array, so it captures this copy of the number
        // and not a reference to b.
        const int choice = b.choice;
        connect(button, &QPushButton::clicked, this, [this, choice] { tryUnlock(choice); });
        layout->addWidget(button);
    }
    layout->addSpacing(4);
    auto *cancel = new QPushButton(tr("Cancel"), this);
    cancel->setObjectName(QStringLiteral("cancelButton"));
    // As the only auto-default button left, Cancel would otherwise become the default, and Return
    // in the password field would close the prompt.
    cancel->setAutoDefault(false);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    layout->addWidget(cancel);

    // Return gives the shortest unlock; a longer one needs a click on its button.
    connect(m_passwordEdit, &QLineEdit::returnPressed, this, [this] { tryUnlock(1); });
}

void PasswordDialog::tryUnlock(int choice)
{
    if (SettingsManager::instance()->verifyPassword(m_passwordEdit->text())) {
        // Set before accept() ends exec(), because checkPassword reads it right afterwards. A
        // refusal leaves it unchanged.
        m_unlockChoice = choice;
        accept();
        return;
    }
    showError(m_errorLabel, refusalText(tr("Incorrect password. Please try again.")));
    m_passwordEdit->clear();
    m_passwordEdit->setFocus();
}

bool PasswordDialog::checkPassword(QWidget *parent)
{
    if (!SettingsManager::instance()->hasPassword() || isUnlocked())
        return true;
    PasswordDialog dialog(parent);
    if (dialog.exec() != QDialog::Accepted)
        return false;
    // Choice 1 matches neither branch: this call returns true, no state is kept, and the next call
    // asks again.
    if (dialog.m_unlockChoice == 3) {
        s_unlockMode = 3;
    } else if (dialog.m_unlockChoice == 2) {
        s_unlockMode = 2;
        // The time counts from acceptance, not from the opening of the prompt: opened at 10:00 and
        // accepted at 10:02, the unlock ends at 10:07.
        s_unlockUntil = now().addSecs(FiveMinutes);
    }
    return true;
}

// More than a query: the first call that finds the five minutes over also sets the mode back to 0.
bool PasswordDialog::isUnlocked()
{
    if (s_unlockMode == 3)
        return true;
    if (s_unlockMode == 2) {
        // The end is exclusive: with s_unlockUntil at 10:07:00, a call at 10:06:59 is unlocked and
        // one at 10:07:00 is not.
        if (now() < s_unlockUntil)
            return true;
        s_unlockMode = 0;
        return false;
    }
    return false;
}

void PasswordDialog::resetUnlock()
{
    s_unlockMode = 0;
    s_unlockUntil = QDateTime();
}

// Unlike checkPassword, this asks even while an unlock holds, and a correct answer starts no
// unlock. Without a password set it returns true and shows nothing.
bool PasswordDialog::verifyCurrentPassword(QWidget *parent)
{
    if (!SettingsManager::instance()->hasPassword())
        return true;
    QDialog dialog(parent);
    dialog.setWindowTitle(tr("Password Required"));
    dialog.setMinimumWidth(320);
    dialog.setModal(true);
    auto *layout = new QVBoxLayout(&dialog);
    layout->addWidget(new QLabel(tr("Enter password:"), &dialog));
    QLineEdit *edit = passwordField(tr("Password"), &dialog);
    edit->setObjectName(QStringLiteral("passwordEdit"));
    layout->addWidget(edit);
    QLabel *error = hiddenErrorLabel(&dialog);
    layout->addWidget(error);
    auto *box = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
    layout->addWidget(box);

    QPushButton *ok = box->button(QDialogButtonBox::Ok);
    connect(box, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    // The box's accepted signal stays unconnected, so only this handler can accept, after a match.
    // Its captures stay valid because exec() blocks below while the dialog is on the stack.
    connect(ok, &QPushButton::clicked, &dialog, [&dialog, edit, error] {
        if (SettingsManager::instance()->verifyPassword(edit->text())) {
            dialog.accept();
            return;
        }
        showError(error, refusalText(tr("Incorrect password.")));
        edit->clear();
        edit->setFocus();
    });
    connect(edit, &QLineEdit::returnPressed, ok, &QPushButton::click);
    return dialog.exec() == QDialog::Accepted;
}

// Only collects and checks the input; storing the new password is up to the caller. OK refuses an
// empty one, so an empty result always means the user cancelled.
QString PasswordDialog::askForNewPassword(QWidget *parent, bool requireCurrent)
{
    // These texts are translated in the base object context.
    QDialog dialog(parent);
    dialog.setWindowTitle(QObject::tr("Set Password"));
    dialog.setMinimumWidth(350);
    dialog.setModal(true);
    auto *layout = new QVBoxLayout(&dialog);

    // Stays null when the current password is not asked for, which makes the OK handler skip that
    // check.
    QLineEdit *current = nullptr;
    if (requireCurrent) {
        layout->addWidget(new QLabel(QObject::tr("Current password:"), &dialog));
        current = passwordField(QObject::tr("Current password"), &dialog);
        current->setObjectName(QStringLiteral("currentEdit"));
        layout->addWidget(current);
        layout->addSpacing(8);
    }
    layout->addWidget(new QLabel(QObject::tr("New password:"), &dialog));
    QLineEdit *fresh = passwordField(QObject::tr("New password"), &dialog);
    fresh->setObjectName(QStringLiteral("newEdit"));
    layout->addWidget(fresh);
    layout->addWidget(new QLabel(QObject::tr("Confirm password:"), &dialog));
    QLineEdit *confirm = passwordField(QObject::tr("Confirm password"), &dialog);
    confirm->setObjectName(QStringLiteral("confirmEdit"));
    layout->addWidget(confirm);
    QLabel *error = hiddenErrorLabel(&dialog);
    layout->addWidget(error);
    auto *box = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
    layout->addWidget(box);

    connect(box, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    connect(box->button(QDialogButtonBox::Ok), &QPushButton::clicked, &dialog,
        [&dialog, current, fresh, confirm, error] {
            // The checks stop at the first failure, so one message shows at a time and only the
            // field at fault takes the focus.
            if (current && !SettingsManager::instance()->verifyPassword(current->text())) {
                showError(error, refusalText(QObject::tr("Current password is incorrect.")));
                current->clear();
                current->setFocus();
                return;
            }
            if (fresh->text().isEmpty()) {
                showError(error, QObject::tr("Password cannot be empty."));
                fresh->setFocus();
                return;
            }
            // With "abc" and "abd" only the confirmation is cleared; the new password stays for
            // another try.
            if (fresh->text() != confirm->text()) {
                showError(error, QObject::tr("Passwords do not match."));
                confirm->clear();
                confirm->setFocus();
                return;
            }
            dialog.accept();
        });
    if (dialog.exec() != QDialog::Accepted)
        return QString();
    // The dialog and its fields live until this function returns, so the text can still be read
    // after exec().
    return fresh->text();
}

void PasswordDialog::setClock(std::function<QDateTime()> clock)
{
    s_clock = std::move(clock);
}

QDateTime PasswordDialog::now()
{
    // An empty function tests false and gives the system time. The deadline and its expiry test
    // both read the time here, so a replaced clock governs both.
    return s_clock ? s_clock() : QDateTime::currentDateTime();
}
