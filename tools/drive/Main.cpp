// TODO(driver)
int main() {}
