/*
 * Covers CGenericDS, a handle into a loaded XML tree, and CFile::ReadAll. Files go into one
 * QTemporaryDir that lives as long as the test object. Children are reached by position or tag
 * name; a position past the end gives a null handle that still answers queries. A value set
 * through a child handle shows up when the root saves. A failed load leaves the root null and
 * refuses SetValue.
 */
#include "toolkit/core/cfile.h"
#include "toolkit/core/cgenericds.h"

#include <QtTest>

using MovraGUIToolkit::CGenericDS;

class tst_CGenericDS : public QObject
{
    Q_OBJECT
private slots:
    void readsElementsByPositionAndName();
    void valueSetThroughChildIsSavedByRoot();
    void loadFailures_data();
    void loadFailures();
    void readAllJoinsFilesInListOrder();

private:
    QString write(const QString &name, const QByteArray &content);
    // Shared by every test of this object, so each test uses its own file names.
    QTemporaryDir m_dir;
};

QString tst_CGenericDS::write(const QString &name, const QByteArray &content)
{
    const QString path = m_dir.filePath(name);
    QFile file(path);
    // An unopened file gives an empty path, which LoadXML must then reject.
    if (!file.open(QIODevice::WriteOnly))
        return QString();
    file.write(content);
    return path;
}

void tst_CGenericDS::readsElementsByPositionAndName()
{
    const QString path = write("setup.xml",
        "<Setup><Translator><Value>1</Value></Translator><Skin><Value>Dark</Value></Skin>"
        "<Empty/></Setup>");
    CGenericDS root;
    QVERIFY(root.LoadXML(path));
    QCOMPARE(root.GetName(), QStringLiteral("Setup"));
    QCOMPARE(root.GetChildrenCount(), 3);
    QCOMPARE(root.GetChild(1).GetName(), QStringLiteral("Skin"));
    QCOMPARE(root.GetChild(1).GetChildByName("Value").GetValue(), QStringLiteral("Dark"));
    // <Empty/> has no Value child, and the lookup gives an empty string rather than an error.
    QCOMPARE(root.GetChild(2).GetChildByName("Value").GetValue(), QString());
    // Index 3 is one past the last child, which gives a null handle with 0 children.
    QVERIFY(root.GetChild(3).IsNull());
    QCOMPARE(root.GetChild(3).GetChildrenCount(), 0);
}

void tst_CGenericDS::valueSetThroughChildIsSavedByRoot()
{
    const QString path = write("store.xml", "<Setup><Skin><Value>Old</Value></Skin></Setup>");
    CGenericDS root;
    QVERIFY(root.LoadXML(path));
    // The value is changed through a chain of child handles. The root's save shows the change, so
    // the handles share the root's tree.
    CGenericDS value = root.GetChildByName("Skin").GetChildByName("Value");
    // Markup characters must survive saving and rereading, so they are escaped on write.
    QVERIFY(value.SetValue("New & <fresh>"));
    const QString copy = m_dir.filePath("copy.xml");
    QVERIFY(root.SaveXML(copy));

    CGenericDS reread;
    QVERIFY(reread.LoadXML(copy));
    QCOMPARE(
        reread.GetChildByName("Skin").GetChildByName("Value").GetValue(), QStringLiteral("New & <fresh>"));
}

void tst_CGenericDS::loadFailures_data()
{
    QTest::addColumn<QString>("path");
    QTest::newRow("empty path") << QString();
    QTest::newRow("missing file") << m_dir.filePath("absent.xml");
    // The data function writes this file itself, which works because m_dir already exists.
    QTest::newRow("not XML") << write("broken.xml", "this is no xml <");
}

void tst_CGenericDS::loadFailures()
{
    QFETCH(QString, path);
    CGenericDS root;
    QVERIFY(!root.LoadXML(path));
    QVERIFY(root.IsNull());
    QVERIFY(!root.SetValue("x"));
}

void tst_CGenericDS::readAllJoinsFilesInListOrder()
{
    write("a.qss", "A{}");
    write("b.qss", "B{}\n");
    // Listed names are resolved against the folder and joined in list order: "B{}\n" then "A{}"
    // give "B{}\nA{}\n", while reading a.qss alone gives "A{}" and a missing file gives an empty
    // string.
    QCOMPARE(MovraGUIToolkit::CFile::ReadAll(QStringList { "b.qss", "a.qss" }, m_dir.path()),
        QStringLiteral("B{}\nA{}\n"));
    QCOMPARE(MovraGUIToolkit::CFile::ReadAll(m_dir.filePath("a.qss")), QStringLiteral("A{}"));
    QCOMPARE(MovraGUIToolkit::CFile::ReadAll(m_dir.filePath("none.qss")), QString());
}

QTEST_GUILESS_MAIN(tst_CGenericDS)
#include "tst_cgenericds.moc"
