#pragma once

#include <memory>

#include "startup/start_up.h"

namespace mirenza {

class Form1Window;
class Form2Dialog;
class Form3Window;
class QtRuntime;
class X11HostWatch;
class X11Windows;

// Opens the window of the chosen mode and keeps it for the rest of the run.
class QtModeEntries : public ModeEntries {
public:
    QtModeEntries(QtRuntime& runtime, const X11Windows& windows);
    ~QtModeEntries() override;

    void startFullScreen(std::int32_t appearRate) override;
    void startSettings(std::int32_t appearRate, const std::string& iniPath) override;
    void startPreview(std::int32_t hostWindowHandle) override;

    bool hasOpenWindow() const;
    void closeAll();

private:
    QtRuntime& runtime_;
    const X11Windows& windows_;
    std::unique_ptr<Form1Window> display_;
    std::unique_ptr<Form2Dialog> settings_;
    // Outlives the preview window: errors about the preview's native window, which goes with
    // the host, must stay swallowed until the window is gone.
    std::unique_ptr<X11HostWatch> hostWatch_;
    std::unique_ptr<Form3Window> preview_;
};

}  // namespace mirenza
