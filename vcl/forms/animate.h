// TAnimate: the system's animation control playing an AVI file. Whether the
// file exists is the caller's to check; a file that the control cannot open
// is an error. Active plays from StartFrame to StopFrame (0: the last frame)
// Repetitions times (0: for ever); clearing it stops on the current frame.
#pragma once

#include <string>

#include "win_control.h"

class TAnimate : public TWinControl {
public:
    explicit TAnimate(TComponent* owner);
    const char* ClassName() const override { return "TAnimate"; }

    const std::string& FileName() const { return m_fileName; }
    // Opens the file (an empty name closes the animation); throws Exception
    // when the control cannot open it, leaving no file open.
    void SetFileName(const std::string& fileName);
    bool Active() const { return m_active; }
    void SetActive(bool active);
    int StartFrame() const { return m_startFrame; }
    void SetStartFrame(int frame) { m_startFrame = frame; }
    int StopFrame() const { return m_stopFrame; }
    void SetStopFrame(int frame) { m_stopFrame = frame; }
    int Repetitions() const { return m_repetitions; }
    void SetRepetitions(int repetitions) { m_repetitions = repetitions; }
    // Plays frames from..to `count` times (0: for ever); Active becomes true.
    void Play(int from, int to, int count);
    void Stop();

    // Layout: FileName, Active, StartFrame, StopFrame, Repetitions, AutoSize,
    // Center, Transparent.
    bool SetDesignProperty(const std::string& name, const TLayoutValue& value, TLayoutContext& context) override;
    // Probe: FileName, Active, StopFrame.
    bool ProbeProperty(const TProbeQuery& query, std::string& value) const override;

protected:
    void CreateParams(TCreateParams& params) override;
    void InitHandle() override;

private:
    void Open();

    std::string m_fileName;
    bool m_active = false;
    int m_startFrame = 0;
    int m_stopFrame = 0;
    int m_repetitions = 0;
    bool m_autoSize = true;
    bool m_center = true;
    bool m_transparent = true;
};
