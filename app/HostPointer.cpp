/*
 * Turns the scene's laser towards a named object and reports what the pointer is on. Aim finds the
 * object among the shown views, works out where its centre is drawn and sets only the laser's
 * rotation; the hit that JsonLine reports comes from the input module's own record. Both search
 * the views in ShownViews order, so the topmost view that matches wins.
 */
#include "HostPointer.h"

#include <cmath>
#include <optional>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/base/CompactJson.h"
#include "engine/canvas/RectTransform.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/rendering/Camera.h"
#include "ui/curved/SuperCurvedController.h"
#include "ui/input/LaserCtrl.h"
#include "ui/input/RayManager.h"
#include "ui/input/SuperInputModule.h"
#include "ui/manager/UIManager.h"
#include "ui/views/ViewBaseCore.h"

namespace NimboHost {
namespace {

using Engine::Transform;

// `root` is a plain pointer that does not keep the view alive, so a list of these is for use at
// once, not for storing.
struct ShownView {
    int id;
    Transform* root;
};

// The shown views' roots: the stack's groups from the top down, then the
// other shown views in the order the manager knows them.
std::vector<ShownView> ShownViews() {
    const VadevFramework::PopUIModule& state = VadevFramework::UIManager::Instance().State();
    std::vector<int> ids;
    // Groups run from last to first but ids inside a group keep their order: groups {1, 2} and {3}
    // give 3, 1, 2.
    for (int i = state.ViewStack().Count() - 1; i >= 0; --i) {
        const VadevFramework::IntGroup group = state.ViewStack()[i];
        for (int j = 0; j < group.Count(); ++j) ids.push_back(group[j]);
    }
    for (const auto& [id, view] : state.ViewDic()) ids.push_back(id);
    std::vector<ShownView> shown;
    for (int id : ids) {
        bool known = false;
        for (const ShownView& view : shown) known = known || view.id == id;
        std::shared_ptr<VadevFramework::IView> held = state.HeldView(id);
        auto* core = dynamic_cast<VadevFramework::ViewBaseCore*>(held.get());
        // An id found both in the stack and in ViewDic keeps its first, higher place.
        if (known || !core || !core->Active() || !core->Root()) continue;
        shown.push_back({id, core->Root()});
    }
    return shown;
}

// Null when the main camera, its LaserCtrl or the beam is absent; both callers turn that into an
// error.
Transform* Laser() {
    Engine::Camera* camera = Engine::Camera::main();
    auto* ctrl = camera ? camera->gameObject()->GetComponent<VadevFramework::LaserCtrl>() : nullptr;
    return ctrl ? ctrl->LaserBeam() : nullptr;
}

// Where the object's centre is drawn: on a curved canvas, bent onto its
// cylinder as the vertex effect bends the graphics.
glm::vec3 DrawnCentre(Transform* target) {
    glm::vec3 centre = target->position();
    if (auto* rect = dynamic_cast<Engine::RectTransform*>(target)) {
        const auto corners = rect->GetWorldCorners();
        // The midpoint of two opposite corners is the rectangle's middle wherever its pivot lies.
        centre = (corners[0] + corners[2]) * 0.5f;
    }
    auto* curved = target->GetComponentInParent<VadevFramework::SuperCurvedController>();
    if (!curved || !curved->RectTrans() || curved->Angle() == 0) return centre;
    Engine::RectTransform* canvas = curved->RectTrans();
    const glm::vec3 p = canvas->InverseTransformPoint(centre);
    // The share of the canvas width becomes a share of the angle: x 250 on a width of 1000 with
    // Angle 90 gives 22.5 degrees.
    const float theta = glm::radians(p.x / canvas->rect().width * curved->Angle());
    const float radius = curved->GetCyllinderRadiusInCanvasSpace() + p.z;
    // At theta 0 the point stays where it was. At 22.5 degrees, with radius 1000 and p.z 0, it
    // moves to about x 383, z -76.
    return canvas->TransformPoint({radius * std::sin(theta), p.y, p.z + radius * std::cos(theta) - radius});
}

void TurnLaser(Transform* laser, glm::vec3 direction) {
    const glm::vec3 d = glm::normalize(direction);
    // Pitch comes from y and is negative for upward directions; yaw is measured from +z towards
    // +x, so (1, 0, 0) gives 90. The unit length keeps asin within its range.
    laser->SetEulerAngles({glm::degrees(std::asin(-d.y)), glm::degrees(std::atan2(d.x, d.z)), 0});
}

// The path of child names from `root` (excluded) down to `object`, the
// scene path for a null root; none when `object` is not under `root`.
std::optional<std::string> PathUnder(Transform* object, Transform* root) {
    // Names are put in front while climbing: for C under B under A, root A gives "B/C" and a null
    // root gives "A/B/C". The root itself gives an empty path, which still counts as found.
    std::string path;
    for (Transform* at = object; at; at = at->parent()) {
        if (at == root) return path;
        path = path.empty() ? at->name() : at->name() + "/" + path;
    }
    if (!root) return path;
    return std::nullopt;
}

// Rounds in double, so 0.70710678 prints as 0.707 without the stray digits of a widened float.
double Rounded(float value) { return std::round(static_cast<double>(value) * 1000.0) / 1000.0; }

}  // namespace

bool HostPointer::Aim(const std::string& path, std::string& error) {
    Transform* laser = Laser();
    VadevFramework::ICustomRay* ray = VadevFramework::RayManager::CurrentRay();
    if (!laser || !ray) {
        error = "the scene has no laser to aim";
        return false;
    }
    for (const ShownView& view : ShownViews()) {
        Transform* target = view.root->Find(path);
        // An inactive match does not end the search; a lower view may have an active object at the
        // same path.
        if (!target || !target->gameObject()->activeInHierarchy()) continue;
        TurnLaser(laser, DrawnCentre(target) - ray->Ray().origin);
        return true;
    }
    error = "no shown view has an active object \"" + path + "\"";
    return false;
}

bool HostPointer::AimOff(std::string& error) {
    Transform* laser = Laser();
    if (!laser) {
        error = "the scene has no laser to aim";
        return false;
    }
    // By TurnLaser's convention a yaw of 180 points along -z.
    laser->SetEulerAngles({0, 180, 0});
    return true;
}

std::string HostPointer::JsonLine() {
    nlohmann::ordered_json pointer;
    // Set first so that "over" comes before "ray" in the line, and stays null when nothing is hit.
    pointer["over"] = nullptr;
    auto modules = Engine::Object::FindObjectsOfType<VadevFramework::SuperInputModule>();
    Engine::PointerEventData* record = modules.empty() ? nullptr : modules.front()->pointerEventData();
    if (Engine::GameObject* hit = record ? record->pointerCurrentRaycast.gameObject.Get() : nullptr) {
        std::optional<nlohmann::ordered_json> over;
        for (const ShownView& view : ShownViews())
            if (std::optional<std::string> path = PathUnder(hit->transform(), view.root)) {
                over = nlohmann::ordered_json{{"view", view.id}, {"path", *path}};
                break;
            }
        // An object outside the shown views is told by its scene path, without a "view" key. The
        // dereference relies on PathUnder returning a path whenever the root is null.
        pointer["over"] = over ? *over : nlohmann::ordered_json{{"path", *PathUnder(hit->transform(), nullptr)}};
    }
    if (VadevFramework::ICustomRay* ray = VadevFramework::RayManager::CurrentRay()) {
        const glm::vec3 d = ray->Ray().direction;
        pointer["ray"] = {Rounded(d.x), Rounded(d.y), Rounded(d.z)};
    } else {
        pointer["ray"] = nullptr;
    }
    nlohmann::ordered_json line;
    line["pointer"] = std::move(pointer);
    return Engine::CompactJson(line);
}

}  // namespace NimboHost
