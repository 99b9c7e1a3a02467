#pragma once

// What a drawing pass needs from whoever shows its picture: the view window
// in the program, nothing (or a file writer) in the command-line tool, a
// recorder in the tests.
class PassHost {
public:
    virtual ~PassHost() = default;

    // Makes the view window visible (before the picture is cleared).
    virtual void ShowViewWindow() = 0;
    // Shows the picture as it is now, at once.
    virtual void RepaintImage() = 0;
    // Blocks the calling thread; the animation's hold after its first frame.
    virtual void Pause(int milliseconds) = 0;
    // After each row of grid cells is built and stored: the one point within
    // a long pass where a host can show that it is working, or end the pass
    // by throwing (a request to stop). It must leave the scene and the
    // picture alone; nothing the pass computes depends on it.
    virtual void RowBuilt() {}
};

// A host that shows nothing and never pauses: a pass with no one watching,
// or a benchmark that measures only the computing and painting.
class NullPassHost : public PassHost {
public:
    void ShowViewWindow() override {}
    void RepaintImage() override {}
    void Pause(int) override {}
};
