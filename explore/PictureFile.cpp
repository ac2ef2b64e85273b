/*
 * Passes picture bytes to the file writer and turns a failure into one message for the user. Empty
 * bytes take the same path as a failed write, but without calling the writer, so a file already at
 * the path stays untouched.
 */
#include "explore/PictureFile.h"

#include <QFile>
#include <cerrno>
#include <string_view>

#include "files/FileReplacement.h"
#include "form/FileMessages.h"

namespace torvex {

Expected<void, QString> WritePictureFile(const QString& path, const QByteArray& bytes,
                                         const res::ResourceSet& resources) {
    // Encoded as the system's file functions expect names.
    const std::filesystem::path file = QFile::encodeName(path).toStdString();
    // A picture is empty only when there was no memory to draw it in.
    const auto written =
        bytes.isEmpty()
            ? Expected<void, files::FileFailure>(
                  Unexpected(files::FileFailure{files::FileProblem::WriteFailed, file, ENOMEM}))
            : files::ReplaceFile(file, std::string_view(bytes.constData(),
                                                        static_cast<std::size_t>(bytes.size())));
    if (!written) {
        return Unexpected(FileFailureMessage(written.error(), resources));
    }
    return {};
}

}  // namespace torvex
