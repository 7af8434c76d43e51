#include "second_file_caption.h"

#include "forms.h"
#include "frame.h"
#include "text.h"

namespace analyses {

std::string short_file_name(const std::string& path)
{
    const size_t slash = path.find_last_of('/');
    std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
    if (kova::sjis_width(name) > 8) name = kova::sjis_left(name, 8) + "･･";
    return name;
}

std::string add_second_file_to_caption(const std::string& caption_line, const std::string& second_path)
{
    if (caption_line.empty()) return caption_line;
    const std::string joined = caption_line + " & " + short_file_name(second_path);
    if (kova::sjis_width(joined) > 69) return caption_line;
    frame::main_form().set_caption(joined);
    return joined;
}

}  // namespace analyses
