/*
 * Finds a resource in a module, copies its bytes and writes them to a file, reporting how far it
 * got.
 */
#include "text_resource.h"

#include "whole_file.h"

ExtractResult ExtractTextResource(HMODULE module, const std::string& name, const std::string& type,
                                  const std::string& targetFile) {
    HRSRC resource = FindResourceA(module, name.c_str(), type.c_str());
    if (!resource) return ExtractResult::NoResource;
    // A loaded resource lives as long as its module; nothing is to be freed.
    HGLOBAL loaded = LoadResource(module, resource);
    const void* bytes = loaded ? LockResource(loaded) : nullptr;
    if (!bytes) return ExtractResult::NoResource;
    // The length comes from SizeofResource, so the copy needs no closing zero and keeps zero bytes
    // within the data.
    const std::string text(static_cast<const char*>(bytes), SizeofResource(module, resource));
    return WriteFileReplacing(targetFile, text, "tab") == 0 ? ExtractResult::Written : ExtractResult::WriteFailed;
}
