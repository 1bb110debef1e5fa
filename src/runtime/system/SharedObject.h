#pragma once
// The local key-value store: one named store per program, kept in an INI file
// `<folder>/<name>.ini`. Values set in this run keep their type until the next
// start; read back from the file, plain values come as text (use toString,
// toBool, toInt). Nothing reaches the disk before flush(). The folder is a
// setting so that tests use a temporary one. Main thread only.

#include <QHash>
#include <QString>
#include <QVariant>

#include <memory>

class QSettings;

namespace rt {

class SharedObject
{
public:
    // The store of that name, read from its file on first use; the same object
    // for the rest of the process (or until resetForTesting). A name is a plain
    // word: anything but letters, digits, '_' and '-' is refused (null).
    static SharedObject* getLocal(const QString& name);

    // Where stores live: the user's application data folder unless set.
    static QString storageFolder();
    static void setStorageFolder(const QString& folder);
    // Forgets every open store, so the next getLocal reads its file again.
    static void resetForTesting();

    ~SharedObject();

    const QString& name() const { return m_name; }
    bool contains(const QString& key) const { return m_data.contains(key); }
    // The stored value, or an invalid QVariant when the key holds none.
    QVariant data(const QString& key) const { return m_data.value(key); }
    void setData(const QString& key, const QVariant& value);
    void remove(const QString& key);

    // Writes every value to the file; false (nothing is thrown) when the file
    // cannot be written.
    bool flush();

private:
    explicit SharedObject(const QString& name);

    QString m_name;
    QHash<QString, QVariant> m_data;
};

} // namespace rt
