#pragma once

#include <gtest/gtest.h>

#include <QFile>
#include <QString>
#include <functional>

#include "base/Expected.h"
#include "files/WriteAll.h"
#include "form/FileMessages.h"
#include "res/Resources.h"
#include "tests/FailingWrites.h"

namespace torvex::test {

// Saves a picture to `path` with `save` once, then again while the disk refuses each write of
// kRefusedWrites after `allowed` bytes: every failed save leaves the first picture byte for byte
// and gives the message of the true reason in the window's language.
inline void ExpectRefusedWritesKeepThePicture(
    const QString& path, std::size_t allowed,
    const std::function<Expected<void, QString>()>& save) {
    ASSERT_TRUE(save().has_value());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray before = file.readAll();
    file.close();
    for (const RefusedWrite& refused : kRefusedWrites) {
        Expected<void, QString> saved;
        {
            files::testing::ScopedWriteFunction refusing(FailAfter(allowed, refused.error));
            saved = save();
        }
        ASSERT_FALSE(saved.has_value()) << refused.name;
        const files::FileFailure failure{refused.problem, QFile::encodeName(path).toStdString(),
                                         refused.error};
        EXPECT_EQ(saved.error(), FileFailureMessage(failure, res::JapaneseResources()));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        EXPECT_EQ(file.readAll(), before) << refused.name;
        file.close();
    }
}

}  // namespace torvex::test
