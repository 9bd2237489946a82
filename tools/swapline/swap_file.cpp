#include "swap_file.h"

#include <windows.h>

#include "file_security.h"
#include "handles.h"
#include "replace_file.h"
#include "stream_replace.h"
#include "sysutils.h"
#include "temp_path.h"

namespace {

// A failed run leaves no partial copy behind. A copy made with the rights of
// a read-only file may read as read-only itself, where the rights stand for
// the attribute (Wine).
SwapResult Fail(SwapResult result, const std::string& temporary) {
    ClearReadOnly(temporary);
    DeleteFileA(temporary.c_str());
    return result;
}

}  // namespace

SwapResult SwapInFile(const char* input, const std::string& search, const std::string& replacement, SwapIo& io) {
    // The buffers come first, so that running out of memory touches no file.
    StreamReplacer replacer(search, replacement);

    THandle in(CreateFileA(input, GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING,
                           FILE_FLAG_SEQUENTIAL_SCAN, nullptr));
    if (!in) return SwapResult::CannotOpenInput;

    const std::string temporary = GetTempFilePath(input);
    // CREATE_NEW: a file of that name may be someone's data. The copy gets
    // the input's rights: no one may read it whom the input keeps out.
    FileSecurity security(input);
    THandle out(CreateFileA(temporary.c_str(), GENERIC_WRITE, 0, security.Attributes(), CREATE_NEW,
                            FILE_ATTRIBUTE_NORMAL, nullptr));
    if (!out) return SwapResult::CannotCreateTemporary;

    FileSource source(io, in.Get());
    FileSink sink(io, out.Get());
    const ReplaceResult pass = replacer.Run(source, sink);
    const bool outClosed = io.Close(out);
    const bool inClosed = io.Close(in);
    if (pass == ReplaceResult::ReadFailed || !inClosed) return Fail(SwapResult::ReadFailed, temporary);
    if (pass == ReplaceResult::WriteFailed || !outClosed) return Fail(SwapResult::WriteFailed, temporary);

    if (!ReplaceByCopy(temporary, input)) return Fail(SwapResult::ReplaceFailed, temporary);
    return SwapResult::Done;
}
