#pragma once
// A development capture tool (global namespace): P released captures the first active child of the
// scene object "root"; O released captures every child in turn, each shown alone. Pictures go to
// "Res/Pics/<child>_pic.png" under the app's data folder.
#include <string>

#include "engine/core/coroutine.h"
#include "engine/core/object.h"

class TakePhoto : public engine::Component {
public:
    engine::CoroutineRef PhotoCo;
    engine::CoroutineRef MulPhotoCo;
    engine::Ref<engine::GameObject> root;
    int index = 0;

    void Awake() override;
    void Update() override;

    void TakePhotoClicked();
    void TakeMulPhotoClicked();

    // Where a capture of `name` is written.
    static std::string PicturePath(const std::string& name);

private:
    engine::Routine SingleShot();
    engine::Routine SeriesShot();
    // Renders the main camera into a picture of its size and writes it; false (logged) when that
    // cannot be done here.
    bool Capture(const std::string& name, std::string& path);
};
