// TODO(window)
int main() {}
