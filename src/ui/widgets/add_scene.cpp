/*
 * Loads a scene, then places and attaches it; the returned reference depends on the parent keeping
 * the node.
 */
#include "ui/widgets/add_scene.h"

#include "platform/scene_loader.h"

platform::Node& AddScene(platform::Node& parent, std::string_view sceneFile, platform::Vec2 position,
                         int zOrder) {
    const platform::NodePtr root = platform::LoadScene(sceneFile);
    root->SetPosition(position);
    parent.Attach(root, zOrder);
    return *root;
}
