#include "platform/CommandLine.h"

#include <algorithm>

#include "platform/AssetLocation.h"
#include "platform/NumberParse.h"
#include "platform/Store.h"
#include "platform/Text.h"

namespace orb {

namespace {

bool ParseScreen(const std::string& text, Vec2& out) {
  // "1080x1920" splits into 1080 and 1920. The result is written after both halves have parsed, so
  // a failure leaves out unchanged.
  const auto x = text.find('x');
  if (x == std::string::npos) return false;
  int64_t w = 0, h = 0;
  const std::string_view all(text);
  if (!ParseInteger(all.substr(0, x), 16, 8192, w) || !ParseInteger(all.substr(x + 1), 16, 8192, h)) return false;
  out = {static_cast<float>(w), static_cast<float>(h)};
  return true;
}

// Columns a terminal gives the text: Chinese characters take two.
size_t DisplayWidth(const std::string& utf8) {
  size_t width = 0;
  // Counting bytes would misalign Chinese names, whose common characters take three bytes in UTF-8
  // but two columns.
  for (const char32_t c : DecodeUtf8(utf8)) width += c < 0x1100 ? 1 : 2;
  return width;
}

// "  NAME VALUE          help", the help in one column; a long name puts its help on the next line.
std::string HelpLine(const std::string& name, const std::string& value, const std::string& help) {
  const size_t column = 22;
  std::string left = "  " + name + (value.empty() ? "" : " " + value);
  const size_t width = DisplayWidth(left);
  // "  --help" is 8 columns wide and gets 14 spaces. At 22 or more no gap would be left, so the
  // help moves down a line.
  left = width < column ? left + std::string(column - width, ' ') : left + "\n" + std::string(column, ' ');
  return left + help + "\n";
}

}  // namespace

std::string UsageText(const std::vector<GameOption>& gameOptions) {
  std::string text = "用法: orbsiege [选项]\n"
         "  --help              显示本帮助\n"
         "  --version           显示版本号\n"
         "  --headless          无窗口、无声音运行（测试、截图、自动对局）\n"
         "  --script FILE       按脚本逐行执行命令（FILE 为 - 时读标准输入），隐含 --headless\n"
         "  --seed N            随机种子\n"
         "  --store PATH        存档文件路径（:memory: 表示不保存）；也可用环境变量 ORBSIEGE_STORE\n"
         "  --screen WxH        屏幕尺寸（像素），无窗口时默认 1080x1920，窗口默认 540x960\n"
         "  --screenshot FILE   无窗口渲染一帧并保存为 PNG，隐含 --headless\n"
         "  --record FILE       把窗口中的操作录成脚本，可用 --script 重放\n"
         "  --replay FILE       在窗口中按真实时间重放脚本，结束后退出\n"
         "  --frame-stats FILE  窗口退出时把每帧的开销（工作时间、帧间隔、内存峰值）写入 FILE\n"
         "  --step SECONDS      无窗口时每帧的时长，默认 1/60 秒\n";
  for (const GameOption& o : gameOptions) text += HelpLine(o.name, o.value, o.help);
  return text;
}

// The store line shows DefaultStorePath() whatever --store says, since the parsed options are not
// passed in.
std::string HelpText(const std::vector<GameOption>& gameOptions, const std::vector<GameOption>& gameKeys) {
  std::string text = UsageText(gameOptions) + "\n操作:\n" + HelpLine("鼠标左键/触摸", "", "点击按钮、选择元素球") +
                     HelpLine("鼠标滚轮", "", "滚动指针下的列表");
  for (const GameOption& k : gameKeys) text += HelpLine(k.name, "", k.help);
  text += HelpLine("Enter", "", "确认输入框中的文字") + HelpLine("F11", "", "切换全屏") + "\n文件:\n" + HelpLine("存档", "", DefaultStorePath()) +
          HelpLine("素材", "", FindAssetDir()) + "\n环境变量:\n" +
          HelpLine("ORBSIEGE_STORE", "", "存档文件路径（--store 优先）") +
          HelpLine("ORBSIEGE_ASSETS", "", "素材目录（含 sprites/、sounds/、tables/）") +
          HelpLine("XDG_DATA_HOME", "", "存档所在的数据目录，默认 ~/.local/share") +
          HelpLine("XDG_CACHE_HOME", "", "图像缓存所在的目录，默认 ~/.cache") + "\n退出码:\n" +
          HelpLine("0", "", "正常结束") + HelpLine("1", "", "脚本中有无法执行的命令、截图失败或自动对局卡住") +
          HelpLine("2", "", "命令行选项有误") + HelpLine("3", "", "无法启动：游戏数据有误、缺少窗口或中文字体");
  return text;
}

std::optional<CommandLine> ParseCommandLine(const std::vector<std::string>& args, std::string& error,
                                           const std::vector<GameOption>& gameOptions) {
  CommandLine cl;
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    auto value = [&](std::string& out) {
      if (i + 1 >= args.size()) {
        error = "选项 " + a + " 需要一个参数";
        return false;
      }
      if (args[i + 1].empty()) {
        error = "选项 " + a + " 的参数不能为空";
        return false;
      }
      out = args[++i];
      return true;
    };
    std::string v;
    if (a == "--help" || a == "-h") {
      cl.help = true;
    } else if (a == "--version") {
      cl.version = true;
    } else if (a == "--headless") {
      cl.headless = true;
    } else if (a == "--script") {
      if (!value(cl.script)) return std::nullopt;
      cl.headless = true;
    } else if (a == "--seed") {
      uint64_t seed = 0;
      if (!value(v)) return std::nullopt;
      if (!ParseUnsigned(v, seed)) {
        error = "随机种子必须是 0 到 18446744073709551615 的整数: " + v;
        return std::nullopt;
      }
      cl.seed = seed;
    } else if (a == "--store") {
      if (!value(cl.store)) return std::nullopt;
    } else if (a == "--screen") {
      Vec2 size;
      if (!value(v)) return std::nullopt;
      if (!ParseScreen(v, size)) {
        error = "屏幕尺寸应写成 宽x高，例如 1080x1920: " + v;
        return std::nullopt;
      }
      cl.screen = size;
    } else if (a == "--screenshot") {
      if (!value(cl.screenshot)) return std::nullopt;
      cl.headless = true;
    } else if (a == "--record") {
      if (!value(cl.record)) return std::nullopt;
    } else if (a == "--replay") {
      if (!value(cl.replay)) return std::nullopt;
    } else if (a == "--frame-stats") {
      if (!value(cl.frameStats)) return std::nullopt;
    } else if (a == "--step") {
      if (!value(v)) return std::nullopt;
      double step = 0;
      if (!ParseDecimal(v, step) || step <= 0 || step > 1) {
        error = "每帧时长应在 0 到 1 秒之间: " + v;
        return std::nullopt;
      }
      cl.frameStep = static_cast<float>(step);
    } else if (const auto option = std::find_if(gameOptions.begin(), gameOptions.end(),
                                                [&](const GameOption& o) { return o.name == a; });
               option != gameOptions.end()) {
      if (option->value.empty()) {
        cl.gameOptions.insert_or_assign(a, std::string(1, '1'));
        continue;
      }
      std::string& joined = cl.gameOptions[a];
      joined.clear();
      for (int n = 0; n < std::max(option->arguments, 1); ++n) {
        std::string one;
        if (!value(one)) return std::nullopt;
        joined += (n ? "\n" : "") + one;
      }
    } else {
      error = "未知选项: " + a;
      return std::nullopt;
    }
  }
  return cl;
}

}  // namespace orb
