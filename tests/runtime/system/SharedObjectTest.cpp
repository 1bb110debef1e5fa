// The local store: values survive a restart once flushed, names cannot reach
// outside the store folder, and a write that fails says so.

#include "runtime/system/SharedObject.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

class SharedObjectTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        // A fresh temporary folder per test, with objects held in memory dropped after the switch,
        // so nothing carries over between tests. TearDown drops them again while the folder still
        // exists.
        rt::SharedObject::setStorageFolder(dir.path());
        rt::SharedObject::resetForTesting();
    }
    void TearDown() override
    {
        rt::SharedObject::resetForTesting();
        rt::SharedObject::setStorageFolder({});
    }
    QTemporaryDir dir;
};

TEST_F(SharedObjectTest, FlushedValuesAreThereAfterARestartAndUnflushedOnesAreNot)
{
    rt::SharedObject* so = rt::SharedObject::getLocal(QStringLiteral("vrell"));
    ASSERT_NE(so, nullptr);
    // Asking twice for a name gives the same object, so callers share its values.
    EXPECT_EQ(so, rt::SharedObject::getLocal(QStringLiteral("vrell")));
    EXPECT_FALSE(so->data(QStringLiteral("lang")).isValid());

    so->setData(QStringLiteral("lang"), QStringLiteral("th"));
    so->setData(QStringLiteral("selected"), true);
    EXPECT_EQ(so->data(QStringLiteral("selected")).typeId(), QMetaType::Bool);
    ASSERT_TRUE(so->flush());
    so->setData(QStringLiteral("userName"), QStringLiteral("not flushed"));

    // Plays the restart: the object is fetched anew and has to come from disk. The old pointer is
    // not used past this point.
    rt::SharedObject::resetForTesting();
    rt::SharedObject* again = rt::SharedObject::getLocal(QStringLiteral("vrell"));
    EXPECT_EQ(again->data(QStringLiteral("lang")).toString(), QStringLiteral("th"));
    EXPECT_TRUE(again->data(QStringLiteral("selected")).toBool());
    EXPECT_FALSE(again->contains(QStringLiteral("userName")));
}

TEST_F(SharedObjectTest, ANameThatIsNotAPlainWordIsRefused)
{
    // Covers an empty name, a climb to the parent folder, slashes, a space, an absolute path and a
    // dot.
    for (const char* name : {"", "../vrell", "a/b", "a b", "/etc/passwd", "vrell.ini"})
        EXPECT_EQ(rt::SharedObject::getLocal(QString::fromUtf8(name)), nullptr) << name;
}

TEST_F(SharedObjectTest, FlushReportsAFolderThatCannotBeWritten)
{
    // A file where the folder should be: the store cannot be created.
    const QString blocked = dir.filePath(QStringLiteral("blocked"));
    QFile file(blocked);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    // A folder cannot be made beneath a regular file, whatever rights the user has, so the failure
    // does not depend on permissions.
    rt::SharedObject::setStorageFolder(blocked + QStringLiteral("/inner"));
    rt::SharedObject* so = rt::SharedObject::getLocal(QStringLiteral("vrell"));
    so->setData(QStringLiteral("lang"), QStringLiteral("en"));
    EXPECT_FALSE(so->flush());
    // A failed flush must leave the value in memory.
    EXPECT_EQ(so->data(QStringLiteral("lang")).toString(), QStringLiteral("en"));
}

} // namespace
