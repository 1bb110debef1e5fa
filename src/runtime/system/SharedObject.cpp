/*
 * Keeps named stores in memory, each filled from its INI file when getLocal() first asks for it.
 * Changes stay in the object's hash until flush() rewrites the file; destroying a store does not
 * save it.
 */
#include "SharedObject.h"

#include <QDir>
#include <QRegularExpression>
#include <QSettings>
#include <QStandardPaths>

#include <map>

namespace rt {

namespace {

QString& folderSetting()
{
    static QString folder;
    return folder;
}

std::map<QString, std::unique_ptr<SharedObject>>& stores()
{
    static std::map<QString, std::unique_ptr<SharedObject>> open;
    return open;
}

QString fileFor(const QString& name)
{
    return QDir(SharedObject::storageFolder()).filePath(name + QStringLiteral(".ini"));
}

} // namespace

SharedObject* SharedObject::getLocal(const QString& name)
{
    // The name becomes a file name: only a plain word may reach the file system.
    static const QRegularExpression kPlainWord(QStringLiteral("^[A-Za-z0-9_-]{1,64}$"));
    if (!kPlainWord.match(name).hasMatch())
        return nullptr;
    auto& open = stores();
    auto it = open.find(name);
    // The constructor is private, so std::make_unique could not call it.
    if (it == open.end())
        it = open.emplace(name, std::unique_ptr<SharedObject>(new SharedObject(name))).first;
    return it->second.get();
}

QString SharedObject::storageFolder()
{
    const QString& set = folderSetting();
    if (!set.isEmpty())
        return set;
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
}

void SharedObject::setStorageFolder(const QString& folder)
{
    folderSetting() = folder;
}

void SharedObject::resetForTesting()
{
    // Destroys the stores: pointers from getLocal() dangle afterwards and unflushed values are
    // lost.
    stores().clear();
}

SharedObject::SharedObject(const QString& name) : m_name(name)
{
    // A missing file simply has no keys, so a new store starts empty.
    QSettings file(fileFor(name), QSettings::IniFormat);
    for (const QString& key : file.allKeys())
        m_data.insert(key, file.value(key));
}

SharedObject::~SharedObject() = default;

void SharedObject::setData(const QString& key, const QVariant& value)
{
    m_data.insert(key, value);
}

void SharedObject::remove(const QString& key)
{
    m_data.remove(key);
}

bool SharedObject::flush()
{
    // The folder is looked up again here, so a store opened before setStorageFolder() is written
    // to the new folder.
    const QString path = fileFor(m_name);
    if (!QDir().mkpath(QFileInfo(path).absolutePath()))
        return false;
    QSettings file(path, QSettings::IniFormat);
    // Without this, keys taken out by remove() would survive in the file.
    file.clear();
    for (auto it = m_data.cbegin(); it != m_data.cend(); ++it)
        file.setValue(it.key(), it.value());
    // setValue() may only buffer, so write errors show in status() after the sync.
    file.sync();
    return file.status() == QSettings::NoError;
}

} // namespace rt
