#pragma once

#include <QDateTime>
#include <QDialog>

#include <functional>

class QLabel;
class QLineEdit;

// The settings-password prompts: the unlock dialog shown before a protected
// window opens (with how long the unlock lasts), the plain prompt for the
// current password and the new-password dialog. The static functions keep the
// process-wide unlock state. GUI thread only; each dialog is a stack object of
// the static function that shows it.
class PasswordDialog : public QDialog
{
    Q_OBJECT

public:
    explicit PasswordDialog(QWidget *parent = nullptr);

    // 1 this time only, 2 five minutes, 3 until the program ends.
    void tryUnlock(int choice);
    int unlockChoice() const { return m_unlockChoice; }

    static bool checkPassword(QWidget *parent);
    static bool isUnlocked();
    static void resetUnlock();
    static bool verifyCurrentPassword(QWidget *parent);
    // The new password, or a null string when the user cancelled.
    static QString askForNewPassword(QWidget *parent, bool requireCurrent);

    // The local time the unlock rules read; tests put a clock of their own here.
    // An empty function restores the system clock.
    static void setClock(std::function<QDateTime()> clock);

private:
    static QDateTime now();

    QLineEdit *m_passwordEdit = nullptr;
    QLabel *m_errorLabel = nullptr;
    int m_unlockChoice = 0;

    static int s_unlockMode; // 0 locked, 2 until s_unlockUntil, 3 until the program ends
    static QDateTime s_unlockUntil;
    static std::function<QDateTime()> s_clock;
};
