/*
 * Reads the start of a case file and saves a case over an old file without losing what follows the
 * case in it. SaveCaseFile opens the old file, checks its start with HoldsACase, and has
 * WriteCaseAndTail send the new image and then the old tail to the replacement. The same open file
 * serves the check and the copy, because the copy continues from the position the check left.
 */
#include "casefile/CaseFileIo.h"

#include <string>
#include <string_view>

#include "casefile/CaseFileCodec.h"
#include "casefile/CaseRecord.h"
#include "files/FileReading.h"
#include "files/FileReplacement.h"

namespace torvex {

namespace {

// What the old file beyond its case is copied in: memory stays the same whatever its size.
constexpr std::size_t kTailChunkBytes = 256 * 1024;

// The span only views the text, which must outlive it.
std::span<const unsigned char> Bytes(std::string_view text) {
    return {reinterpret_cast<const unsigned char*>(text.data()), text.size()};
}

std::string_view Text(const CaseFileImage& image) {
    return {reinterpret_cast<const char*>(image.data()), image.size()};
}

// Writes the image, then what `old` holds beyond what was read of it.
Expected<void, files::FileFailure> WriteCaseAndTail(files::ByteSink& sink,
                                                    const CaseFileImage& image,
                                                    files::ReadableFile* old) {
    // A failed write and a save without a tail both end here, returning the result of the write.
    if (auto written = sink.Write(Text(image)); !written || old == nullptr) {
        return written;
    }
    std::string chunk(kTailChunkBytes, '\0');
    for (;;) {
        const auto read = old->Read(chunk);
        if (!read) {
            return Unexpected(read.error());
        }
        // A read of zero bytes marks the end of the old file.
        if (*read == 0) {
            return {};
        }
        // A read may fill only part of the chunk; the rest still holds earlier bytes and must not
        // be written.
        if (auto written = sink.Write(std::string_view(chunk).substr(0, *read)); !written) {
            return written;
        }
    }
}

}  // namespace

Expected<std::vector<unsigned char>, files::FileFailure> ReadCaseFileBytes(
    const std::filesystem::path& path) {
    const auto read = files::ReadFileStart(path, kCaseFileBytes);
    if (!read) {
        return Unexpected(read.error());
    }
    const auto bytes = Bytes(*read);
    return std::vector<unsigned char>(bytes.begin(), bytes.end());
}

bool HoldsACase(std::span<const unsigned char> start) {
    const auto fields = DecodeCaseFile(start);
    // A decoding error, a start without any ended field, and a field that cannot be applied all
    // give false.
    return fields && !fields->empty() && ApplyCaseFields(*fields, CaseRecord{}).has_value();
}

Expected<void, files::FileFailure> SaveCaseFile(const std::filesystem::path& path,
                                                const CaseFileImage& image) {
    // The old file stays open from its look to the copy of its tail.
    auto opened = files::ReadableFile::Open(path);
    // A missing file just means a first save; any other failure to open stops before anything is
    // replaced.
    if (!opened && opened.error().problem != files::FileProblem::NotFound) {
        return Unexpected(std::move(opened).error());
    }
    files::ReadableFile* old = opened ? &*opened : nullptr;
    if (old) {
        std::string start(kCaseFileBytes, '\0');
        const auto read = old->Read(start);
        if (!read) {
            return Unexpected(read.error());
        }
        start.resize(*read);
        // An empty file passes as having nothing to lose.
        if (!start.empty() && !HoldsACase(Bytes(start))) {
            return Unexpected(files::FileFailure{files::FileProblem::OtherContent, path});
        }
        // From a file of 1200 bytes this read takes 1000, leaving 200 for the tail copy.
        if (*read < kCaseFileBytes) {
            old = nullptr;  // no tail
        }
    }
    // The lambda refers to locals of this function, including the open file behind old.
    return files::ReplaceFile(
        path, [&](files::ByteSink& sink) { return WriteCaseAndTail(sink, image, old); });
}

}  // namespace torvex
