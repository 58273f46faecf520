// A settings store as QSettings itself reads it: every key with its value,
// and its status. Each reading is of a file of a name of its own, since
// QSettings keeps what it read of a name for the next QSettings of that
// name in the process.
#pragma once

#include <QByteArray>
#include <QFile>
#include <QSettings>
#include <QString>
#include <QVariant>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

namespace zorv::testing {

// A file's bytes; none where it cannot be read.
inline QByteArray FileBytes(const std::filesystem::path& file)
{
    QFile in(QFile::decodeName(file.c_str()));
    return in.open(QIODevice::ReadOnly) ? in.readAll() : QByteArray();
}

// What QSettings reads in bytes, put in a file of its own in folder.
inline std::vector<std::pair<QString, QVariant>> AllReadByQt(const std::filesystem::path& folder,
                                                            const QByteArray& bytes,
                                                            QSettings::Status* status = nullptr)
{
    static int files = 0;
    const QString file = QFile::decodeName((folder / ("read-by-qt-" + std::to_string(++files) + ".ini")).c_str());
    {
        QFile out(file);
        EXPECT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(bytes);
    }
    const QSettings qt(file, QSettings::IniFormat);
    std::vector<std::pair<QString, QVariant>> all;
    for (const QString& key : qt.allKeys())
        all.emplace_back(key, qt.value(key));
    if (status != nullptr)
        *status = qt.status();
    QFile::remove(file);
    return all;
}

} // namespace zorv::testing
