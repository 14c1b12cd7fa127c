#pragma once
#include <string>
#include <vector>

#include "platform/Component.h"
#include "platform/Ref.h"
#include "platform/Registry.h"

struct PathAndId {
    int id = 0;
    std::string path;
};

template <>
struct qx::FieldCodec<PathAndId> {
    static void Read(PathAndId& v, const nlohmann::json& j, RefContext& ctx);
    static void Write(const PathAndId& v, RefContext& ctx, nlohmann::json& out);
};

// A holder of sound paths that outlives scene loads; the last one created is `instance`.
class MyProperties : public qx::Component {
public:
    static inline qx::Ref<MyProperties> instance;

    std::vector<std::string> soundsPaths;
    std::vector<PathAndId> ss;

    void Awake() override;
    // Every "*.wav", then "*.mp3", then "*.ogg" under "Assets/Sound/" of the data folder, relative
    // to the data folder.
    void FillSounds();
};
