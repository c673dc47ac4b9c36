#pragma once
// Platform build constants, layer numbers, sorting-layer ids and tag names.
#include <memory>
#include <string>
#include <string_view>

namespace Tolmek_HotFix {

class AppConstBase {
public:
    virtual ~AppConstBase() = default;
    virtual std::string Version() const { return _Version; }
    bool isRelease() const { return _isRelease; }

protected:
    std::string _Version;
    bool _isRelease = false;
};

class WeChatAppConst : public AppConstBase {
public:
    WeChatAppConst();
};

class AndroidAppConst : public AppConstBase {
public:
    AndroidAppConst();
};

class IOSAppConst : public AppConstBase {
public:
    IOSAppConst();
};

class AppConst {
public:
    // Made on first use: an AndroidAppConst.
    static AppConstBase& instance();
    bool isRelease() const { return _isRelease; }

protected:
    bool _isRelease = true;
};

// Layer numbers, looked up by name on first use (-1 when the project has no such layer).
struct M_LayerMask {
    static int Default();
    static int Message();
    static int Player();
    static int Obstacle();
    static int SceneUI();
    static int Scene();
    static int UI();
    static int SceneDecorationUI();
};

// Sorting-layer ids, looked up by name on first use (-1 when the project has no such layer).
struct M_SoringLayerMask {
    static int Floor();
    static int Scene();
    static int Mask();
    static int SceneTips();
};

struct M_Tags {
    static constexpr std::string_view UIBottom = "UIBottom";
};

}  // namespace Tolmek_HotFix

namespace HotFix {

// A record of remote settings; nothing fills or reads it.
struct HotFixConfig {
    std::string _id;
    std::string md5;
    std::string url;
    std::string apkUrl;
    float size = 0;
    double serverTime = 0;
    std::string resVersion = "1.0.0";
    std::string CDNRoot;
    bool bulletinSwitch = false;
    std::string bulletinContent;
    bool needCertificated = false;
    bool openPrivatePolicy = false;
    std::string QQkey;
    std::string QQCode;
    int updateType = 0;
    std::string updateURL;
    std::string updateContent;
};

}  // namespace HotFix
