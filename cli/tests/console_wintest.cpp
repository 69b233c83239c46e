// kavrel-calc.exe on Windows as its user sees it. With its output on a
// console whose code page is the OEM one of a Russian Windows (866), the
// console holds the Cyrillic result lines, the messages of standard error
// and the mixed ASCII and Cyrillic lines of the input listing as the right
// characters, in order; with its output in a pipe, the same program writes
// the UTF-8 bytes a script reads.
#include <windows.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

std::wstring CalcProgram() {
    wchar_t path[MAX_PATH];
    DWORD n = GetModuleFileNameW(nullptr, path, MAX_PATH);
    std::wstring dir(path, n);
    return dir.substr(0, dir.rfind(L'\\') + 1) + L"kavrel-calc.exe";
}

// Runs kavrel-calc.exe with `arguments`, standard output and error on
// `out`; returns its exit status (99 when it did not run or end).
DWORD RunCalc(const wchar_t* arguments, HANDLE out) {
    std::wstring program = CalcProgram();
    std::wstring command = L"\"" + program + L"\" " + arguments;
    STARTUPINFOW startup = {};
    startup.cb = sizeof startup;
    startup.dwFlags = STARTF_USESTDHANDLES;
    startup.hStdInput = GetStdHandle(STD_INPUT_HANDLE);
    startup.hStdOutput = out;
    startup.hStdError = out;
    PROCESS_INFORMATION process = {};
    if (!CreateProcessW(program.c_str(), &command[0], nullptr, nullptr, TRUE, 0, nullptr, nullptr,
                        &startup, &process))
        return 99;
    DWORD code = 99;
    if (WaitForSingleObject(process.hProcess, 30000) == WAIT_OBJECT_0)
        GetExitCodeProcess(process.hProcess, &code);
    else
        TerminateProcess(process.hProcess, 99);
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
    return code;
}

// A console of this test's own, in the OEM code page, cleared, whose screen
// buffer the child writes into.
class CalcOnConsole : public ::testing::Test {
  protected:
    HANDLE screen = INVALID_HANDLE_VALUE;

    void SetUp() override {
        FreeConsole();
        ASSERT_TRUE(AllocConsole());
        SetConsoleOutputCP(866);
        SECURITY_ATTRIBUTES inherit = {sizeof inherit, nullptr, TRUE};
        screen =
            CreateFileW(L"CONOUT$", GENERIC_READ | GENERIC_WRITE,
                        FILE_SHARE_READ | FILE_SHARE_WRITE, &inherit, OPEN_EXISTING, 0, nullptr);
        ASSERT_NE(screen, INVALID_HANDLE_VALUE);
        CONSOLE_SCREEN_BUFFER_INFO info;
        ASSERT_TRUE(GetConsoleScreenBufferInfo(screen, &info));
        DWORD written;
        FillConsoleOutputCharacterW(screen, L' ', info.dwSize.X * info.dwSize.Y, {0, 0}, &written);
        SetConsoleCursorPosition(screen, {0, 0});
    }
    void TearDown() override {
        if (screen != INVALID_HANDLE_VALUE)
            CloseHandle(screen);
        FreeConsole();
    }

    // Row `row` of the screen buffer, trailing blanks cut.
    std::wstring Row(int row) {
        CONSOLE_SCREEN_BUFFER_INFO info;
        GetConsoleScreenBufferInfo(screen, &info);
        std::vector<wchar_t> text(info.dwSize.X);
        DWORD read = 0;
        ReadConsoleOutputCharacterW(screen, text.data(), info.dwSize.X, {0, (SHORT)row}, &read);
        std::wstring line(text.data(), read);
        while (!line.empty() && line.back() == L' ')
            line.pop_back();
        return line;
    }
};

TEST_F(CalcOnConsole, ShowsTheLinesAsCharacters) {
    struct Case {
        const wchar_t* arguments;
        DWORD status;
        std::vector<std::wstring> rows;
    };
    const Case cases[] = {
        {L"--mode 0 --form 112 Induct=10 d=10 dw=0.5",
         0,
         {L"Длина намотки l: 26.69 мм", L"Число витков: 53.4"}},
        // Standard error, and the status of a refused input.
        {L"--mode 0 --form 112 Induct=10 d=10", 3, {L"Данные введены неверно! (dw)"}},
        // ASCII from the C library and Cyrillic from the console call, in order.
        {L"--help --mode 0 --form 113",
         0,
         {L"mode 0, form 113: CalcPitchedTurns",
          L"  Induct  main field Индуктивность [мкГн]  (required, not zero)",
          L"  d       row 1      Диаметр D [мм]  (required, not zero)"}},
        // No solution: the line that says why, and status 4.
        {L"--mode 0 --form 113 Induct=10 d=5 dw=0.2 h=12",
         4,
         {L"Решение не найдено: при таком шаге индуктивность убывает с ростом числа витков."}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.arguments);
        DWORD written;
        CONSOLE_SCREEN_BUFFER_INFO info;
        GetConsoleScreenBufferInfo(screen, &info);
        FillConsoleOutputCharacterW(screen, L' ', info.dwSize.X * info.dwSize.Y, {0, 0}, &written);
        SetConsoleCursorPosition(screen, {0, 0});
        EXPECT_EQ(RunCalc(c.arguments, screen), c.status);
        for (size_t i = 0; i < c.rows.size(); ++i)
            EXPECT_EQ(Row((int)i), c.rows[i]) << "row " << i;
    }
}

// Redirected, the output stays UTF-8 bytes with LF line ends.
TEST(CalcRedirected, WritesUtf8Bytes) {
    SECURITY_ATTRIBUTES inherit = {sizeof inherit, nullptr, TRUE};
    HANDLE readEnd, writeEnd;
    ASSERT_TRUE(CreatePipe(&readEnd, &writeEnd, &inherit, 1 << 16));
    SetHandleInformation(readEnd, HANDLE_FLAG_INHERIT, 0);
    DWORD status = RunCalc(L"--mode 0 --form 112 Induct=10 d=10 dw=0.5", writeEnd);
    CloseHandle(writeEnd);
    std::string bytes;
    char buffer[512];
    DWORD read;
    while (ReadFile(readEnd, buffer, sizeof buffer, &read, nullptr) && read > 0)
        bytes.append(buffer, read);
    CloseHandle(readEnd);
    EXPECT_EQ(status, 0u);
    EXPECT_EQ(bytes, std::string(u8"Длина намотки l: 26.69 мм\nЧисло витков: 53.4\n"));
}

} // namespace
