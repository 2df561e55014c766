// Every multi-line text field of the program passes Tab on to the next
// control instead of writing a tab character into the user's text: a check
// over the forms and the code that makes such fields, so that a new one
// cannot forget it.

#include "TestGuard.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <QXmlStreamReader>
#include <QtTest>

namespace {

const QStringList kMultiLineClasses { QStringLiteral("QPlainTextEdit"), QStringLiteral("QTextEdit"),
    QStringLiteral("QTextBrowser") };

QString readAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

QStringList filesUnder(const QString &folder, const QStringList &patterns)
{
    QStringList files;
    QDirIterator it(folder, patterns, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext())
        files << it.next();
    files.sort();
    return files;
}

// Multi-line fields of a form without tabChangesFocus set to true, as
// "form.ui: name".
QStringList formFieldsWithoutTabFocus(const QString &path, int *fields)
{
    QStringList missing;
    QXmlStreamReader xml(readAll(path));
    // Each open <widget>: its name when it is a multi-line field (else
    // empty), and whether the property was seen.
    struct Open
    {
        QString name;
        bool tabChangesFocus = false;
    };
    QList<Open> open;
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement() && xml.name() == QLatin1String("widget")) {
            const bool multiLine = kMultiLineClasses.contains(xml.attributes().value("class").toString());
            open.append({ multiLine ? xml.attributes().value("name").toString() : QString(), false });
            if (multiLine)
                ++*fields;
        } else if (xml.isStartElement() && xml.name() == QLatin1String("property") && !open.isEmpty()
            && xml.attributes().value("name") == QLatin1String("tabChangesFocus")) {
            xml.readNextStartElement();
            open.last().tabChangesFocus = xml.readElementText() == QLatin1String("true");
        } else if (xml.isEndElement() && xml.name() == QLatin1String("widget") && !open.isEmpty()) {
            const Open done = open.takeLast();
            if (!done.name.isEmpty() && !done.tabChangesFocus)
                missing << QFileInfo(path).fileName() + QStringLiteral(": ") + done.name;
        }
    }
    if (xml.hasError())
        missing << path + QStringLiteral(": ") + xml.errorString();
    return missing;
}

// Fields made in code ("auto *x = new QPlainTextEdit(...)", "QTextEdit x;",
// a class derived from one) whose file never calls x->setTabChangesFocus(true).
QStringList codeFieldsWithoutTabFocus(const QString &path, const QString &text, int *fields)
{
    QStringList missing;
    const QString classes = kMultiLineClasses.join(QLatin1Char('|'));
    const QRegularExpression made(QStringLiteral(
        R"((\w+)\s*=\s*new\s+(?:%1)\b|\b(?:%1)\s+(\w+)\s*[({;])").arg(classes));
    for (auto it = made.globalMatch(text); it.hasNext();) {
        const QRegularExpressionMatch match = it.next();
        const QString name = match.captured(1).isEmpty() ? match.captured(2) : match.captured(1);
        ++*fields;
        const QRegularExpression set(QStringLiteral(R"(\b%1\s*(?:->|\.)\s*setTabChangesFocus\s*\(\s*true\s*\))")
                                         .arg(QRegularExpression::escape(name)));
        if (!set.match(text).hasMatch())
            missing << QFileInfo(path).fileName() + QStringLiteral(": ") + name;
    }
    const QRegularExpression derived(QStringLiteral(R"(class\s+(\w+)[^;{]*:\s*public\s+(?:%1)\b)").arg(classes));
    for (auto it = derived.globalMatch(text); it.hasNext();) {
        const QRegularExpressionMatch match = it.next();
        ++*fields;
        if (!text.contains(QStringLiteral("setTabChangesFocus(true)")))
            missing << QFileInfo(path).fileName() + QStringLiteral(": class ") + match.captured(1);
    }
    return missing;
}

} // namespace

class TestMultiLineFields : public QObject
{
    Q_OBJECT

private slots:
    void everyFormFieldPassesTabOn()
    {
        int fields = 0;
        QStringList missing;
        for (const QString &form : filesUnder(TestGuard::sourceDir() + QStringLiteral("/src"), { "*.ui" }))
            missing << formFieldsWithoutTabFocus(form, &fields);
        // The mail message, the track comment and the licences at least.
        QVERIFY2(fields >= 3, qPrintable(QString::number(fields)));
        QVERIFY2(missing.isEmpty(), qPrintable(missing.join(QLatin1Char('\n'))));
    }

    void everyFieldMadeInCodePassesTabOn()
    {
        int fields = 0;
        QStringList missing;
        for (const QString &file :
            filesUnder(TestGuard::sourceDir() + QStringLiteral("/src"), { "*.cpp", "*.h" }))
            missing << codeFieldsWithoutTabFocus(file, readAll(file), &fields);
        // The update notice's list of changes at least.
        QVERIFY2(fields >= 1, qPrintable(QString::number(fields)));
        QVERIFY2(missing.isEmpty(), qPrintable(missing.join(QLatin1Char('\n'))));
    }

    // The check itself, on made-up sources: it must see what it is for.
    void theCheckFindsAForgottenField_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<int>("missing");
        QTest::newRow("new without the call") << "auto *notes = new QPlainTextEdit(this);" << 1;
        QTest::newRow("new with the call")
            << "auto *notes = new QTextEdit(this);\nnotes->setTabChangesFocus(true);" << 0;
        QTest::newRow("another field's call") << "auto *a = new QTextEdit(this);\nb->setTabChangesFocus(true);" << 1;
        QTest::newRow("member on the stack") << "QPlainTextEdit m_text;" << 1;
        QTest::newRow("member set") << "QPlainTextEdit m_text;\nm_text.setTabChangesFocus(true);" << 0;
        QTest::newRow("derived class") << "class Notes : public QPlainTextEdit\n{" << 1;
        QTest::newRow("pointer parameter is no field") << "void f(QPlainTextEdit *widget)" << 0;
    }
    void theCheckFindsAForgottenField()
    {
        QFETCH(QString, code);
        QFETCH(int, missing);
        int fields = 0;
        QCOMPARE(codeFieldsWithoutTabFocus(QStringLiteral("x.cpp"), code, &fields).size(), missing);
    }
};

ORVIX_TEST_MAIN_APP(TestMultiLineFields, QCoreApplication)
#include "tst_MultiLineFields.moc"
