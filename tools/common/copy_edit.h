#pragma once

#include <string>

// An edit of a file made on a copy beside it: the copy replaces the file only
// when the edit is complete, and a copy that does not replace it is removed
// when the object goes. Until then the file keeps every byte and attribute.
class CopyEdit {
public:
    // prefix: up to three characters that begin the copy's name.
    CopyEdit(std::string target, std::string prefix);
    ~CopyEdit();
    CopyEdit(const CopyEdit&) = delete;
    CopyEdit& operator=(const CopyEdit&) = delete;

    // Makes the copy: a file of a name that no other file has in the target's
    // folder, which fits wherever the target fits (CreateFileBeside), made
    // with the target's access rights (FileSecurity), holding the target's
    // bytes and its attributes as CarryOverAttributes gives them, so never
    // read-only. False when it cannot be made (a folder not writable, a full
    // disk); what was made of it goes with the object.
    bool Begin();
    // The copy's full path, once Begin has made it.
    const std::string& CopyPath() const { return m_copy; }
    // Puts the copy in the target's place (ReplaceByCopy), which keeps the
    // target's attributes, creation time and rights. False when that fails;
    // the target is then as it was.
    bool Commit();

private:
    std::string m_target;
    std::string m_prefix;
    std::string m_copy;
};
