/*
 * Drives the system's animation control from stored fields: the file name, the frame range and the
 * flags. Messages go out once a window handle exists; until then SetFileName, Play and Stop only
 * record what is wanted, and InitHandle opens the file and starts playback from that record.
 */
#include "animate.h"

#include <commctrl.h>

#include "form_loader.h"
#include "layout.h"

TAnimate::TAnimate(TComponent* owner) : TWinControl(owner) { SetBounds(0, 0, 100, 80); }

void TAnimate::CreateParams(TCreateParams& params) {
    params.className = ANIMATE_CLASSA;
    if (m_center) params.style |= ACS_CENTER;
    if (m_transparent) params.style |= ACS_TRANSPARENT;
}

void TAnimate::InitHandle() {
    // The file is opened first because ACM_PLAY acts on the clip that is already open.
    Open();
    if (m_active) Play(m_startFrame, m_stopFrame, m_repetitions);
}

void TAnimate::Open() {
    if (!HandleAllocated()) return;
    if (m_fileName.empty()) {
        SendMessageA(Handle(), ACM_OPENA, 0, 0);
        return;
    }
    // Read before the open message, which may resize the control.
    RECT designed = BoundsRect();
    if (!SendMessageA(Handle(), ACM_OPENA, 0, reinterpret_cast<LPARAM>(m_fileName.c_str()))) {
        // Copied because the member is cleared before the message is built; clearing it keeps a
        // later Open from trying the same file again.
        std::string name = m_fileName;
        m_fileName.clear();
        m_active = false;
        throw Exception("Cannot open the animation \"" + name + "\"");
    }
    // Unless it centres the frames, the control takes their size; without
    // AutoSize it gets its own size back.
    if (!m_autoSize)
        SetWindowPos(Handle(), nullptr, designed.left, designed.top, designed.right - designed.left,
                     designed.bottom - designed.top, SWP_NOZORDER | SWP_NOACTIVATE);
}

void TAnimate::SetFileName(const std::string& fileName) {
    m_fileName = fileName;
    // A newly set file starts out stopped, even when the previous one was playing. This comes
    // before Open, which may throw.
    m_active = false;
    Open();
}

void TAnimate::Play(int from, int to, int count) {
    // Set ahead of the handle check, so that InitHandle knows to start playback later.
    m_active = true;
    if (!HandleAllocated() || m_fileName.empty()) return;
    // ACM_PLAY uses -1 both for the last frame and for endless repetition: Play(0, 0, 0) sends
    // frames 0 to -1 with a count of -1.
    int last = to == 0 ? -1 : to;
    SendMessageA(Handle(), ACM_PLAY, static_cast<WPARAM>(count == 0 ? -1 : count), MAKELPARAM(from, last));
}

void TAnimate::Stop() {
    m_active = false;
    if (HandleAllocated()) SendMessageA(Handle(), ACM_STOP, 0, 0);
}

void TAnimate::SetActive(bool active) {
    if (active) {
        Play(m_startFrame, m_stopFrame, m_repetitions);
    } else {
        Stop();
    }
}

// Only stores the values; nothing is sent to the control here. CreateParams and InitHandle read
// them when the window is made.
bool TAnimate::SetDesignProperty(const std::string& name, const TLayoutValue& value, TLayoutContext& context) {
    if (name == "FileName") {
        m_fileName = value.AsText(name);
    } else if (name == "Active") {
        m_active = value.AsBool(name);
    } else if (name == "StartFrame") {
        m_startFrame = value.AsInt(name);
    } else if (name == "StopFrame") {
        m_stopFrame = value.AsInt(name);
    } else if (name == "Repetitions") {
        m_repetitions = value.AsInt(name);
    } else if (name == "AutoSize") {
        m_autoSize = value.AsBool(name);
    } else if (name == "Center") {
        m_center = value.AsBool(name);
    } else if (name == "Transparent") {
        m_transparent = value.AsBool(name);
    } else {
        return TWinControl::SetDesignProperty(name, value, context);
    }
    return true;
}

bool TAnimate::ProbeProperty(const TProbeQuery& query, std::string& value) const {
    if (query.name == "FileName") {
        value = m_fileName;
    } else if (query.name == "Active") {
        value = m_active ? "True" : "False";
    } else if (query.name == "StopFrame") {
        value = IntToStr(m_stopFrame);
    } else {
        return TWinControl::ProbeProperty(query, value);
    }
    return true;
}
