// TODO(driver)
