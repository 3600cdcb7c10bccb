/*
 * Turns the JSON files in the "effects" folder into particle emitters. The first call that needs
 * an effect loads the whole library, which is then kept and shared: each file is split into
 * effects, each effect into layers, and each layer into a ParticleLook, field by field. Add and
 * Seconds look an effect up there by name. Bad data throws, and each level adds where it happened.
 */
#include "kit/effects.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <map>
#include <stdexcept>
#include <variant>

#include "engine/platform/assets.h"
#include "engine/platform/json.h"

namespace {

using Layers = std::vector<std::shared_ptr<const ParticleLook>>;
using Library = std::map<std::string, Layers, std::less<>>;

using Field = std::variant<bool ParticleLook::*, float ParticleLook::*, FloatRange ParticleLook::*,
                           Vector2 ParticleLook::*, Color ParticleLook::*, Sprite ParticleLook::*,
                           std::vector<ParticleBurst> ParticleLook::*>;

// Ties each JSON key to a member of ParticleLook. The member's type picks the Read overload, so a
// new field of a known type needs only a row here; a new type also needs a place in Field and a
// way to be read.
const std::map<std::string_view, Field> FIELDS{
    {"sprite", &ParticleLook::sprite},
    {"additive", &ParticleLook::additive},
    {"duration", &ParticleLook::duration},
    {"loops", &ParticleLook::loops},
    {"bursts", &ParticleLook::bursts},
    {"rate", &ParticleLook::rate},
    {"life", &ParticleLook::life},
    {"radius", &ParticleLook::radius},
    {"box", &ParticleLook::box},
    {"speed", &ParticleLook::speed},
    {"direction", &ParticleLook::direction},
    {"spread", &ParticleLook::spread},
    {"gravity", &ParticleLook::gravity},
    {"drag", &ParticleLook::drag},
    {"size", &ParticleLook::size},
    {"endScale", &ParticleLook::endScale},
    {"startColor", &ParticleLook::startColor},
    {"endColor", &ParticleLook::endColor},
    {"fadeIn", &ParticleLook::fadeIn},
    {"angle", &ParticleLook::angle},
    {"spin", &ParticleLook::spin},
    {"stretch", &ParticleLook::stretch},
    {"localSpace", &ParticleLook::localSpace},
};

// Takes the plain types, bool and float; the overloads below are preferred for the others.
template <class Scalar>
void Read(const Json& value, Scalar& field) {
    field = value.get<Scalar>();
}

void Read(const Json& value, Vector2& field) {
    field = {value.at(0).get<float>(), value.at(1).get<float>()};
}

/// One number, or [low, high].
void Read(const Json& value, FloatRange& field) {
    field = value.is_array() ? FloatRange(value.at(0).get<float>(), value.at(1).get<float>())
                             : FloatRange(value.get<float>());
}

/// "#rrggbb" or "#rrggbbaa".
void Read(const Json& value, Color& field) {
    std::string text = value.get<std::string>();
    // A colour without alpha is made opaque: "#ff8000" becomes "#ff8000ff". The low byte is then
    // the alpha, 255 / 255 = 1, and the shift by 8 leaves ff8000 as the colour.
    text += text.size() == 7 ? "ff" : "";
    std::uint32_t rgba = 0;
    const char* end = text.data() + text.size();
    // The length is checked after the padding, and the parser has to reach the end, so "#ff80zz"
    // is refused instead of being read in part.
    if (text.size() != 9 || text[0] != '#' || std::from_chars(&text[1], end, rgba, 16).ptr != end) {
        throw std::invalid_argument("not a colour");
    }
    field = Color::Hex(rgba >> 8, static_cast<float>(rgba & 0xff) / 255);
}

void Read(const Json& value, Sprite& field) {
    field = value.get<std::string>();
    if (!field) {
        throw std::invalid_argument("no such sprite");
    }
}

/// A count to let go at once, or a list of [time, count].
void Read(const Json& value, std::vector<ParticleBurst>& field) {
    if (value.is_number()) {
        field = {{0, value.get<int>()}};
        return;
    }
    for (const Json& burst : value) {
        field.push_back({burst.at(0).get<float>(), burst.at(1).get<int>()});
    }
}

void ReadFile(const std::string& path, Library& library) {
    // Outside the try, so that the handler can name the effect being read. It is still empty if
    // the file itself cannot be parsed.
    std::string effect;
    try {
        const Json file = Json::parse(Assets::ReadText(path).value_or(""));
        for (const auto& [name, layers] : file.items()) {
            effect = name;
            // The library is shared by all files, so this also refuses a name that an earlier file
            // has used. Refusing an empty list is what lets Add take the front layer without
            // asking.
            if (library.contains(name) || !layers.is_array() || layers.empty()) {
                throw std::invalid_argument("needs a name of its own and a list of layers");
            }
            for (const Json& layer : layers) {
                library[name].push_back(std::make_shared<ParticleLook>(Effects::ReadLook(layer)));
            }
        }
    } catch (const std::exception& error) {
        throw std::runtime_error(fmt::format("{}: {}: {}", path, effect, error.what()));
    }
}

const Library& Loaded() {
    // Built once, on the first call. If a file throws, the static stays unset and the next call
    // tries again. Nothing changes the library afterwards, so the references that LayersOf returns
    // stay valid.
    static const Library library = [] {
        Library effects;
        for (const std::string& file : Assets::List("effects")) {
            ReadFile("effects/" + file, effects);
        }
        return effects;
    }();
    return library;
}

const Layers& LayersOf(std::string_view name) {
    const auto found = Loaded().find(name);
    if (found == Loaded().end()) {
        throw std::invalid_argument(fmt::format("there is no effect named '{}'", name));
    }
    return found->second;
}

}  // namespace

ParticleEmitter& Effects::Add(SceneObject& parent, std::string_view name, Vector2 position) {
    const Layers& layers = LayersOf(name);
    SceneObject& object = parent.AddChild(name, position);
    ParticleEmitter& first = object.Add<ParticleEmitter>(layers.front());
    // The first layer sits on the object itself and the rest on children of it, so they move with
    // it: three layers make one object with two children.
    for (const auto& layer : std::span(layers).subspan(1)) {
        object.AddChild("layer").Add<ParticleEmitter>(layer);
    }
    return first;
}

// The time until the last particle can be gone: the latest birth plus the longest life, for the
// slowest layer. With a rate, a duration of 2 and a life of up to 1.5, that is 3.5. Without a rate
// the duration does not count, only the latest burst. Looping is not considered, so a looping
// layer counts as one round.
float Effects::Seconds(std::string_view name) {
    float longest = 0;
    for (const auto& look : LayersOf(name)) {
        float lastBirth = look->rate > 0 ? look->duration : 0;
        for (const ParticleBurst& burst : look->bursts) {
            lastBirth = std::max(lastBirth, burst.time);
        }
        longest = std::max(longest, lastBirth + look->life.max);
    }
    return longest;
}

std::vector<std::string> Effects::Names() {
    std::vector<std::string> names;
    for (const auto& [name, layers] : Loaded()) {
        names.push_back(name);
    }
    return names;
}

ParticleLook Effects::ReadLook(const Json& layer) {
    // Keys that the layer leaves out keep the defaults of ParticleLook.
    ParticleLook look;
    for (const auto& item : layer.items()) {
        const auto field = FIELDS.find(item.key());
        if (field == FIELDS.end()) {
            throw std::invalid_argument(fmt::format("unknown field '{}'", item.key()));
        }
        try {
            // The visit hands over a typed member pointer, which selects the right Read at compile
            // time.
            std::visit([&](auto member) { Read(item.value(), look.*member); }, field->second);
        } catch (const std::exception& error) {
            throw std::invalid_argument(fmt::format("field '{}': {}", item.key(), error.what()));
        }
    }
    // Checked once all fields are in, since they may come in any order. A layer with neither
    // bursts nor a rate would never show a particle.
    if (!look.sprite || look.life.min <= 0 || (look.bursts.empty() && look.rate <= 0)) {
        throw std::invalid_argument("a layer needs a sprite, a life, and bursts or a rate");
    }
    return look;
}
