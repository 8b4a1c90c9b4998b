#include "clips/Floor/Terrain.h"

#include <cmath>
#include <nlohmann/json.hpp>

#include "clips/Floor/Curves.h"
#include "clips/Floor/Dressing.h"
#include "stage/Numbers.h"

namespace rudi::floors {
namespace {

constexpr double kSquare = 256;
/// A square is painted a little beyond its extent, or its edge would show as a hairline.
constexpr double kBleed = 6;
/// No decal reaches further from its origin.
constexpr double kDecalReach = 64;
/// How near a decal may come to the shape that clips it and still not show: a pixel, at any zoom of half or more.
constexpr double kClipSmear = 2;
const std::string kInk = "#2a1a2e";

std::string whole(double value) {
    return std::to_string(std::lround(value));
}

/// Writes the SVG of one square. `dressing` knows how large the decals are.
class SquarePainter {
public:
    SquarePainter(const Rect& square, Dressing& dressing) : square_(square), dressing_(dressing) {
        frame_ = shape('M' + whole(square.x) + ' ' + whole(square.y) + 'h' + whole(square.width) + 'v' +
                       whole(square.height) + 'h' + whole(-square.width) + 'Z');
    }

    std::string finish() { return "<defs>" + shapes_ + "</defs><g stroke-linejoin='round'>" + svg_ + "</g>"; }

    void paintWallTop(const Material& wall) { cover(frame_, wall, square_); }

    /// `curves` run round the ground and the wall's face together.
    void paintWallFace(const Material& wall, const std::vector<Loop>& curves) {
        const std::string edge = shape(pathData(curves, square_));
        if (edge.empty()) return;
        if (wall.rim > 0) {
            stroke(edge, kInk, 2 * wall.rim + 22, 0.16);
            if (wall.height > 0) stroke(edge, kInk, 2 * wall.rim + 3);
            stroke(edge, wall.edge, 2 * wall.rim, wall.height < 0 ? 0.6 : 1);
            if (wall.height > 0) stroke(edge, "#fff4dc", 8, 0.2);
        }
        if (wall.height == 0) return;
        coat(edge, wall.face);
        clipTo(edge);
        stroke(edge, kInk, 14, 0.22);
        svg_ += "</g>";
        stroke(edge, kInk, 1.5);
    }

    void paintGround(const FloorPlan& plan, const std::vector<Loop>& curves) {
        const std::string edge = shape(pathData(curves, square_));
        if (edge.empty()) return;
        const Material& wall = plan.wallMaterial;
        const Rect ground = pathBounds(curves, square_);
        clipTo(edge);
        cover(frame_, plan.groundMaterial, ground);
        for (const Patch& patch : plan.patches) paintPatch(patch, ground);
        if (wall.height >= 0) {
            stroke(edge, kInk, 44, 0.12, 8);
            stroke(edge, kInk, 16, 0.2, 5);
        }
        svg_ += "</g>";
        if (!wall.kerb.empty()) {
            stroke(edge, kInk, 10);
            stroke(edge, wall.kerb, 7.5);
            stroke(edge, "#fff4dc", 2, 0.25, -2);
        } else if (wall.height != 0) {
            stroke(edge, kInk, 1.5, 0.8);
        }
    }

private:
    /// Names a path so that it can be painted many times; an empty name for no path.
    std::string shape(const std::string& data) {
        if (data.empty()) return {};
        std::string id = "s" + std::to_string(++shapeCount_);
        shapes_ +=
            "<path id='" + id + "' d='" + data + "'/><clipPath id='c" + id + "'><use href='#" + id + "'/></clipPath>";
        return id;
    }

    void clipTo(const std::string& id) { svg_ += "<g clip-path='url(#c" + id + ")'>"; }

    void stroke(const std::string& id, const std::string& colour, double width, double opacity = 1, double down = 0) {
        svg_ += "<use href='#" + id + "' y='" + whole(down) + "' fill='none' stroke='" + colour + "' stroke-width='" +
                numberText(width) + "' stroke-opacity='" + numberText(opacity) + "'/>";
    }

    void coat(const std::string& id, const Coat& paint) {
        if (!paint.colour.empty()) svg_ += "<use href='#" + id + "' fill='" + paint.colour + "'/>";
        if (!paint.texture.empty()) svg_ += "<use href='#" + id + "' fill='url(" + paint.texture + ")'/>";
    }

    /// Coats the shape and sprinkles the material's decals over the square. `clip` is the box round the shape that
    /// clips what the cover paints, or the square itself.
    void cover(const std::string& id, const Material& material, const Rect& clip) {
        coat(id, material.top);
        const Rect shown = square_.intersected(clip.grown(kClipSmear));
        int purpose = 0;
        for (const Repeat& decal : material.decals) {
            for (const Point at : sprinkle(square_.grown(kDecalReach), decal.amount, ++purpose)) {
                const Look& look = pick(decal.looks, at);
                const double size = look.scale.value_or(1) * (0.85 + 0.3 * noise(at, 0));
                const double across = noise(at, 1) < 0.5 ? -size : size;
                // One that lies wholly beyond the square and its bleed, or beyond the shape that clips it, such as a
                // patch of moss, is left out, as no raster of the square shows it, even rounded out to whole pixels:
                // the SVG library would walk it and every part of it all the same, each time a piece of the square
                // is drawn.
                const std::optional<Rect> bounds = dressing_.boundsOf(look);
                if (bounds && !Matrix::of(at, {across, size}).apply(*bounds).overlaps(shown)) continue;
                svg_ += "<use href='" + look.reference() + "' transform='translate(" + whole(at.x) + ' ' + whole(at.y) +
                        ")scale(" + sixDecimals(across) + ' ' + sixDecimals(size) + ")'/>";
            }
        }
    }

    /// `ground` is the box round the ground that clips the patch.
    void paintPatch(const Patch& patch, const Rect& ground) {
        const std::string edge = shape(pathData(patch.curves, square_));
        if (edge.empty()) return;
        const Material& material = patch.material;
        const Rect clip = pathBounds(patch.curves, square_).intersected(ground);
        if (material.height > 0) stroke(edge, kInk, 2 * material.rim + 3, 0.35, material.height);
        stroke(edge, kInk, 2 * material.rim + (material.height == 0 ? 6 : 3), material.height == 0 ? 0.16 : 0.85);
        if (material.rim > 0) stroke(edge, material.edge, 2 * material.rim);
        clipTo(edge);
        if (material.height < 0) {
            // Sunk: the far bank shows, and the surface lies lower by as much.
            coat(frame_, material.face);
            svg_ += "<g transform='translate(0 " + whole(-material.height) + ")'>";
            stroke(edge, material.kerb.empty() ? kInk : material.kerb, 5, 0.7);
            clipTo(edge);
            svg_ += "<g transform='translate(0 " + whole(material.height) + ")'>";
            cover(frame_, material, clip);
            svg_ += "</g></g></g>";
            stroke(edge, kInk, 3, 0.6);
        } else {
            cover(frame_, material, clip);
        }
        svg_ += "</g>";
    }

    Rect square_;
    Dressing& dressing_;
    std::string frame_;
    std::string shapes_;
    std::string svg_;
    int shapeCount_ = 0;
};

}  // namespace

Json terrainNodes(const FloorPlan& plan, Dressing& dressing) {
    const Material& wall = plan.wallMaterial;
    const std::vector<Loop> groundEdge = softened(plan.ground.outline(), wall.round, wall.rough);
    const std::vector<Loop> faceEdge = softened(plan.ground.swept(-wall.height).outline(), wall.round, wall.rough);

    Json nodes = Json::array();
    const Rect view = plan.view();
    for (double y = std::floor(view.y / kSquare) * kSquare; y < view.bottom(); y += kSquare) {
        for (double x = std::floor(view.x / kSquare) * kSquare; x < view.right(); x += kSquare) {
            const Rect square{x, y, kSquare, kSquare};
            SquarePainter painter(square.grown(kBleed), dressing);
            painter.paintWallTop(wall);
            painter.paintWallFace(wall, faceEdge);
            painter.paintGround(plan, groundEdge);
            nodes.push_back({{"svg", painter.finish()}, {"extent", jsonOf(square)}});
        }
    }
    return nodes;
}

}  // namespace rudi::floors
