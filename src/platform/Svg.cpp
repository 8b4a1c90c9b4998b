#include "platform/Svg.h"

#include <librsvg/rsvg.h>

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <mutex>
#include <sstream>
#include <thread>
#include <utility>

#include "platform/SvgPainting.h"
#include "stage/ClipLibrary.h"

namespace rudi {
namespace {

using Document = Owned<RsvgHandle, g_object_unref>;

[[noreturn]] void fail(GError* error) {
    const Owned<GError, g_error_free> owned(error);
    throw std::runtime_error(error != nullptr ? error->message : "not valid SVG");
}

/// The library's error, as one of the drawing's file.
[[noreturn]] void failIn(const std::string& file, GError* error) {
    const Owned<GError, g_error_free> owned(error);
    throw AssetError(file, error != nullptr ? error->message : "not valid SVG");
}

thread_local bool tAhead = false;

/// The library parses a document much more slowly while other threads parse theirs: they queue for a lock inside it,
/// and eight threads at once parse fewer documents in a second than one alone, while two or three parse the most.
/// So only a few threads parse at a time, and those that rasterise ahead of need wait for the others. Drawing what is
/// parsed goes on in parallel.
class ParseGate {
public:
    ParseGate() : free_(static_cast<int>(std::clamp(std::thread::hardware_concurrency(), 1U, kPlaces))) {}

    void enter() {
        std::unique_lock lock(mutex_);
        const bool ahead = tAhead;
        if (!ahead) ++urgent_;
        opened_.wait(lock, [&] { return free_ > 0 && (!ahead || urgent_ == 0); });
        if (!ahead) --urgent_;
        --free_;
    }

    void leave() {
        {
            const std::lock_guard lock(mutex_);
            ++free_;
        }
        opened_.notify_all();
    }

private:
    static constexpr unsigned kPlaces = 3;
    std::mutex mutex_;
    std::condition_variable opened_;
    int free_;
    int urgent_ = 0;  ///< threads waiting that do not work ahead
};

ParseGate gGate;
std::atomic<std::size_t> gParsed = 0;
std::atomic<std::size_t> gDrawn = 0;

/// A parse of its own in the gate.
class Parsing {
public:
    Parsing() { gGate.enter(); }
    ~Parsing() { gGate.leave(); }
    Parsing(const Parsing&) = delete;
    Parsing& operator=(const Parsing&) = delete;
};

Document parse(const std::string& elements, const Matrix& m) {
    std::ostringstream svg;
    svg.precision(10);
    svg << "<svg xmlns='http://www.w3.org/2000/svg' xmlns:xlink='http://www.w3.org/1999/xlink'><g transform='matrix("
        << m.a << ' ' << m.b << ' ' << m.c << ' ' << m.d << ' ' << m.tx << ' ' << m.ty << ")'>" << elements
        << "</g></svg>";
    const std::string text = std::move(svg).str();
    GError* error = nullptr;
    const Parsing parsing;
    ++gParsed;
    Document document(rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(text.data()), text.size(), &error));
    if (!document) fail(error);
    return document;
}

}  // namespace

Rect SvgMeasurer::measure(const std::string& svgElements) const {
    // The bounds do not depend on the viewport, but the cost of measuring translucent groups does.
    const RsvgRectangle viewport{0, 0, 16, 16};
    const Document document = parse(svgElements, {});
    GError* error = nullptr;

    // A drawing is measured by what a recording of it covers. The library's own reckoning takes in the origin for any
    // path with no area, such as a stroke of straight lines, and the whole box of anything turned inside the drawing.
    // It is recorded eight times larger, because the recording rounds out to whole units.
    constexpr double kFine = 8;
    const Surface recording(cairo_recording_surface_create(CAIRO_CONTENT_COLOR_ALPHA, nullptr));
    {
        const Context cr(cairo_create(recording.get()));
        cairo_scale(cr.get(), kFine, kFine);
        if (rsvg_handle_render_document(document.get(), cr.get(), &viewport, &error) == 0) fail(error);
    }
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;
    cairo_recording_surface_ink_extents(recording.get(), &x, &y, &width, &height);
    const Rect covered{x / kFine, y / kFine, width / kFine, height / kFine};
    if (!covered.empty()) return covered;

    // What draws nothing, the library still gives a place and size.
    RsvgRectangle ink{};
    if (rsvg_handle_get_geometry_for_layer(document.get(), nullptr, &viewport, &ink, nullptr, &error) == 0) fail(error);
    return {ink.x, ink.y, ink.width, ink.height};
}

WorkingAhead::WorkingAhead() : before_(std::exchange(tAhead, true)) {}

WorkingAhead::~WorkingAhead() {
    tAhead = before_;
}

RasterOrder orderFor(const Drawing& drawing, const Matrix& matrix, const Rect& area) {
    return {drawing.svg(), drawing.paint().tint, drawing.paint().tintAmount, drawing.file(), matrix, area};
}

Surface blankSurface(const Rect& area) {
    return Surface(
        cairo_image_surface_create(CAIRO_FORMAT_ARGB32, static_cast<int>(area.width), static_cast<int>(area.height)));
}

struct ParsedDrawing::Document {
    rudi::Document parsed;
};

// Parsed with the offset of the reach, the library's viewport is the reach, so that it holds every area: the library
// confines a translucent group to its viewport.
ParsedDrawing::ParsedDrawing(const RasterOrder& order, const Rect& reach) : order_(order), reach_(reach) {
    try {
        document_ = std::make_unique<Document>(
            Document{parse(order.elements, Matrix{.tx = -reach.x, .ty = -reach.y} * order.matrix)});
    } catch (const std::runtime_error& error) {
        throw AssetError(order.file, error.what());
    }
}

ParsedDrawing::~ParsedDrawing() = default;

void ParsedDrawing::rasterise(const Rect& area, cairo_surface_t* pixels) const {
    const Context cr(cairo_create(pixels));
    cairo_translate(cr.get(), reach_.x - area.x, reach_.y - area.y);
    const RsvgRectangle viewport{0, 0, reach_.width, reach_.height};
    GError* error = nullptr;
    ++gDrawn;
    if (rsvg_handle_render_document(document_->parsed.get(), cr.get(), &viewport, &error) == 0) {
        failIn(order_.file, error);
    }
    if (order_.tintAmount > 0) {
        cairo_set_operator(cr.get(), CAIRO_OPERATOR_ATOP);
        setColor(cr.get(), order_.tint, order_.tintAmount);
        cairo_paint(cr.get());
    }
}

std::size_t documentsParsed() {
    return gParsed;
}

std::size_t documentsDrawn() {
    return gDrawn;
}

void rasterise(const RasterOrder& order, cairo_surface_t* pixels) {
    ParsedDrawing(order, order.area).rasterise(order.area, pixels);
}

}  // namespace rudi
